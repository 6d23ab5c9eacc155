#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "support/game_test.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

class Settings : public GameTest {
 protected:
  fs::path file() const { return folder.path() / "settings.db"; }
  void reopen() { settings::open(folder.path()); }
  static std::string content_of(const fs::path& path) { return resources::File{path}.read(); }

  /// Runs `work` in a process of its own, which is given to `meanwhile`. Answers whether it ended with no failure.
  bool in_child(
      const std::function<void()>& work, const std::function<void(pid_t)>& meanwhile = [](pid_t) {}) {
    settings::close();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      work();
      std::fflush(nullptr);
      _exit(HasFailure());
    }
    meanwhile(child);
    int status = 0;
    waitpid(child, &status, 0);
    return status == 0;
  }

  /// Root may write anywhere, so the child gives that up.
  void lose_write_access() const {
    fs::permissions(folder.path(), fs::perms{0555});
    fs::permissions(file(), fs::perms{0444});
    constexpr uid_t nobody = 65534;
    if (geteuid() == 0) {
      ASSERT_EQ(setuid(nobody), 0);
    }
  }
  void TearDown() override { fs::permissions(folder.path(), fs::perms::owner_all); }

  ScratchFolder folder;
};

TEST_F(Settings, ValuesKeepTheirTypeAcrossARestartAndAWrongTypeReadsAsTheDefault) {
  const std::string awkward{"it's \"; DROP TABLE settings; --\0é", 34};
  reopen();
  settings::set_int("Rate Us", -7);
  settings::set_float("whole", 3);
  settings::set_string("digits", "12");
  settings::set_string(awkward, awkward);
  reopen();
  EXPECT_EQ(settings::get_int("Rate Us"), -7);
  EXPECT_EQ(settings::get_float("whole"), 3);
  EXPECT_EQ(settings::get_string(awkward), awkward);
  EXPECT_EQ(settings::get_int("whole", 9), 9);
  EXPECT_EQ(settings::get_int("digits", 9), 9);
  EXPECT_EQ(settings::get_string("Rate Us", "none"), "none");
  EXPECT_FALSE(settings::has("rate us"));
}

TEST_F(Settings, EveryKeyReadIsListedWithTheTypeItWasReadAs) {
  settings::set_int("coins", 3);
  settings::get_int("coins");
  settings::has("coins");
  settings::get_string("name", "Ann");
  settings::has("asked only");
  settings::get("asked only");
  settings::get_float("volume");
  const settings::KeysRead expected{{"asked only", std::nullopt}, {"coins", 0}, {"name", 2}, {"volume", 1}};
  EXPECT_THAT(settings::keys_read(), testing::IsSupersetOf(expected));
  EXPECT_FALSE(settings::keys_read().contains("never read"));
}

TEST_F(Settings, AKillAtAnyMomentKeepsEachFramesWritesWholeOrNotAtAll) {
  constexpr int keys = 20;
  const auto key = [](int index) { return fmt::format("key{}", index); };
  const auto write_for_ever = [&] {
    reopen();
    for (int frame = settings::get_int("frame") + 1;; ++frame) {
      for (int index = 0; index < keys; ++index)
        settings::set_string(key(index), std::string(500, 'x') + to_text(frame));
      settings::set_int("frame", frame);
      if (frame % 7 == 0) settings::save();
      frames();
    }
  };
  Random random;
  int reached = 0, rounds_with_progress = 0;
  // Some kills land before the first write, and on a busy machine most do.
  for (int round = 0; rounds_with_progress < 25; ++round) {
    in_child(write_for_ever, [&](pid_t child) {
      std::this_thread::sleep_for(std::chrono::microseconds{random.whole(0, 20'000 + 1000 * round)});
      kill(child, SIGKILL);
    });
    reopen();
    const int frame = settings::get_int("frame");
    ASSERT_THAT(errors, IsEmpty());
    ASSERT_GE(frame, reached);
    for (int index = 0; index < keys; ++index) {
      ASSERT_EQ(settings::get_string(key(index)), frame == 0 ? "" : std::string(500, 'x') + to_text(frame));
    }
    rounds_with_progress += std::exchange(reached, frame) != frame;
  }
}

TEST_F(Settings, ADamagedFileIsKeptAsideAndPlayGoesOn) {
  for (const std::string aside : {"settings.db.damaged", "settings.db.damaged-2"}) {
    settings::close();
    std::ofstream{file()} << "garbage for " << aside;
    errors.clear();
    reopen();
    EXPECT_THAT(errors, ElementsAre(HasSubstr(aside)));
    settings::set_int("coins", 5);
    reopen();
    EXPECT_EQ(settings::get_int("coins"), 5);
  }
  EXPECT_EQ(content_of(folder.path() / "settings.db.damaged"), "garbage for settings.db.damaged");
}

TEST_F(Settings, AReadOnlyFolderGivesOneErrorAndItsSettingsAreStillRead) {
  reopen();
  settings::set_int("coins", 5);
  settings::close();
  const std::string before = content_of(file());
  EXPECT_TRUE(in_child([&] {
    lose_write_access();
    reopen();
    EXPECT_EQ(settings::get_int("coins"), 5);
    settings::set_int("coins", 6);
    wait(5);
    EXPECT_EQ(settings::get_int("coins"), 6);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot be saved")));
  }));
  EXPECT_EQ(content_of(file()), before);
}

TEST_F(Settings, AFullDiskGivesOneErrorAndTheWritesFollowWhenThereIsRoom) {
  EXPECT_TRUE(in_child([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    reopen();
    rlimit limit{100'000, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    settings::set_string("level", std::string(200'000, 'x'));
    settings::set_int("coins", 5);
    wait(5);
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot be saved")));
    wait(5);
  }));
  reopen();
  EXPECT_EQ(settings::get_int("coins"), 5);
}

}  // namespace
}  // namespace game
