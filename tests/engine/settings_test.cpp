#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/services/shelf.hpp"
#include "support/game_test.hpp"
#include "support/programs.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A store's lock, held as another copy of the game holds it while it checks or mends the store.
class HeldLock {
 public:
  explicit HeldLock(const fs::path& lock) : descriptor_(::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    EXPECT_EQ(flock(descriptor_, LOCK_EX | LOCK_NB), 0) << "the lock is not free";
  }
  ~HeldLock() { ::close(descriptor_); }
  HeldLock(const HeldLock&) = delete;
  void release() const { flock(descriptor_, LOCK_UN); }

 private:
  int descriptor_;
};

/// A copy of the game that plays a script in skarvo-drive on a folder, in the background, with what it prints in the
/// file of the script's name and ".out". One that is still running at the end is killed.
class Copy {
 public:
  /// `runner` is what runs it: nothing, a tracer or a change of user.
  Copy(const fs::path& folder, const std::string& script, std::string_view runner = "")
      : output_(folder / (script + ".out")) {
    const std::string command = fmt::format("cd '{}' && exec {} {} --data . {} > '{}' 2>&1", folder.string(), runner,
                                            program("skarvo-drive"), script, output_.string());
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
      _exit(127);
    }
  }
  ~Copy() {
    if (!is_running()) return;
    kill(pid_, SIGKILL);
    status();
  }
  Copy(const Copy&) = delete;

  std::string output() const {
    std::ostringstream printed;
    printed << std::ifstream{output_}.rdbuf();
    return printed.str();
  }
  /// Answers whether it has printed the text, within that time.
  bool shows(std::string_view text, std::chrono::seconds patience = 15s) {
    const auto given_up = std::chrono::steady_clock::now() + patience;
    while (output().find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > given_up || !is_running()) return output().find(text) != std::string::npos;
      std::this_thread::sleep_for(10ms);
    }
    return true;
  }
  bool is_running() {
    if (pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = -1;
    return pid_ > 0;
  }
  /// Its exit status, once it has ended.
  int status() {
    if (pid_ > 0) waitpid(std::exchange(pid_, -1), &status_, 0);
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }

 private:
  fs::path output_;
  pid_t pid_ = -1;
  int status_ = 0;
};

/// What the log line says when the game has waited a second for another copy.
constexpr std::string_view waits = "is held by another copy of the game; waiting for it";

class Settings : public GameTest {
 protected:
  fs::path file() const { return folder.path() / "settings.db"; }
  void reopen() { settings::open(folder.path()); }
  static std::string content_of(const fs::path& path) { return resources::File{path}.read(); }
  static void put(const fs::path& path, std::string_view bytes) { std::ofstream{path, std::ios::binary} << bytes; }
  fs::path aside() const { return folder.path() / "settings.db.damaged"; }

  /// Keys of their own, each with a text of its own.
  static std::map<std::string, std::string> entries(int count) {
    std::map<std::string, std::string> made;
    for (int index = 0; index < count; ++index)
      made[fmt::format("key{:03}", index)] = fmt::format("the value of key {}, written at the start", index);
    return made;
  }
  /// How many of them read back as they are.
  static int intact(const std::map<std::string, std::string>& expected) {
    return static_cast<int>(std::ranges::count_if(
        expected, [](const auto& entry) { return settings::get_string(entry.first, "missing") == entry.second; }));
  }
  void store(const std::map<std::string, std::string>& values) {
    reopen();
    for (const auto& [key, value] : values) settings::set_string(key, value);
    settings::close();
  }
  /// A store made by hand, as some other program might leave it.
  void store_made_by(const std::string& sql) const {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
  }

  /// How many rows the store holds, read as another program would.
  static int rows_in(const fs::path& path) {
    sqlite3* database = nullptr;
    sqlite3_stmt* row = nullptr;
    int rows = -1;
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(database, "SELECT count(*) FROM settings", -1, &row, nullptr) == SQLITE_OK &&
        sqlite3_step(row) == SQLITE_ROW)
      rows = sqlite3_column_int(row, 0);
    sqlite3_finalize(row);
    sqlite3_close(database);
    return rows;
  }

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
  void lose_write_access(bool to_the_folder_too = true, const fs::path& of = {},
                         fs::perms mode = fs::perms{0444}) const {
    fs::permissions(folder.path(), to_the_folder_too ? fs::perms{0555} : fs::perms::all);
    fs::permissions(of.empty() ? file() : of, mode);
    constexpr uid_t nobody = 65534;
    if (geteuid() == 0) {
      ASSERT_EQ(setuid(nobody), 0);
    }
  }
  void TearDown() override { fs::permissions(folder.path(), fs::perms::owner_all); }

  /// A store cut to half, and what the game reads of it.
  struct Damaged {
    std::string bytes;
    /// The log beside it, which holds a later commit of "key001", if any.
    std::string log;
    int read = 0;
    std::string rewritten;
  };
  Damaged damaged_store(const std::map<std::string, std::string>& values, bool with_its_log) {
    Damaged made;
    settings::close();
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
    store(values);
    if (with_its_log) {
      EXPECT_TRUE(in_child([&] {
        reopen();
        settings::set_string("key001", "written again, and killed before the log is folded in");
        settings::commit();
      }));
      made.log = content_of(folder.path() / "settings.db-wal");
    }
    made.bytes = content_of(file());
    made.bytes.resize(made.bytes.size() / 2);
    const ScratchFolder reference;
    lay_out(made, reference.path());
    settings::open(reference.path());
    made.read = intact(values);
    made.rewritten = settings::get_string("key001");
    EXPECT_GT(made.read, 0);
    settings::close();
    return made;
  }
  /// In place of everything but the script.
  void lay_out(const Damaged& damaged, const fs::path& in = {}) const {
    const fs::path into = in.empty() ? folder.path() : in;
    for (const auto& entry : fs::directory_iterator{into}) {
      if (entry.path().filename() != "script") fs::remove_all(entry.path());
    }
    put(into / "settings.db", damaged.bytes);
    if (!damaged.log.empty()) put(into / "settings.db-wal", damaged.log);
    std::ofstream{into / "script"} << "set string mine kept\nwait 0.2\n";
  }
  /// Plays the script in the folder with a fault injected by strace into the calls of `step`, of `only` if named.
  /// Answers how many such calls the game made and what it printed.
  std::pair<int, std::string> play_with_fault(std::string_view step, const std::string& fault,
                                              const std::string& only = "") const {
    const Outcome traced = run_shell(fmt::format(
        "cd '{0}' && strace -f -qq -o steps {1} -e trace={2} -e inject={3} {4} --data '{0}' script >printed 2>&1; "
        "grep -c '^[0-9]* *{2}(' steps",
        folder.path().string(), only.empty() ? "" : fmt::format("-P '{}'", only), step, fault,
        program("skarvo-drive")));
    return {std::atoi(traced.output.c_str()), content_of(folder.path() / "printed")};
  }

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

// A kill never damages the store; a disk, a copy or a tool may. No check can see a changed letter in a value, but
// every change to the pages' structure, and every cut, must be seen before the next commit writes into them.
TEST_F(Settings, ADamagedStoreIsSetAsideWithWhatCanStillBeReadWholeAndIsNeverWrittenInto) {
  struct Damage {
    std::string name;
    int keys = 300;
    long cut = 0;  ///< the size it is cut to, or when negative what is cut off
    int changed = 0;
    /// Every value has a later copy in the write-ahead log, which is what the game reads.
    bool rewritten_in_the_log = false;
    int carried_at_least = 0;
    uint32_t seed = 0;  ///< of the changed bytes
  };
  std::vector<Damage> damages;
  for (const long cut : {1, 50, 100, 700, 1000, 3000})
    damages.push_back({fmt::format("cut {} bytes short", cut), 300, -cut, 0, false, 200});
  damages.insert(damages.end(), {
                                    {"cut 5,000 bytes short", 300, -5000},
                                    {"cut to half", 300, 10'000},
                                    {"cut to its first page", 300, 4096},
                                    {"cut to less than its header", 300, 50},
                                    {"cut to its first byte", 300, 1},
                                    {"cut to two bytes", 300, 2},
                                    {"of 10 keys, cut to 5,000 bytes", 10, 5000},
                                    {"cut 100 bytes short, and written over in the log", 300, -100, 0, true},
                                });
  for (uint32_t seed = 1; seed <= 24; ++seed)
    damages.push_back({fmt::format("3 bytes changed, seed {}", seed), 300, 0, 3, false, 0, seed});

  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    settings::close();
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
    std::map<std::string, std::string> values = entries(damage.keys);
    store(values);
    if (damage.rewritten_in_the_log) {
      for (auto& [key, value] : values) value.replace(value.find("start"), 5, "later");
      EXPECT_TRUE(in_child([&] {
        reopen();
        for (const auto& [key, value] : values) settings::set_string(key, value);
        settings::commit();  // and killed before the log is folded into the file
      }));
    }
    std::string bytes = content_of(file());
    if (damage.cut != 0) bytes.resize(damage.cut < 0 ? bytes.size() + damage.cut : damage.cut);
    Random random{damage.seed};
    for (int changed = 0; changed < damage.changed; ++changed)
      bytes[random.whole(0, static_cast<int>(bytes.size()))] = static_cast<char>(random.whole(0, 256));
    put(file(), bytes);

    errors.clear();
    const int episodes = settings::trouble().episode;
    reopen();
    const int read_at_start = intact(values);
    settings::set_string("after", "the start");
    settings::close();
    if (fs::exists(aside())) {
      EXPECT_EQ(content_of(aside()), bytes) << "written into while damaged";
      const settings::Trouble& told = settings::trouble();
      EXPECT_EQ(told.kind, settings::Trouble::Kind::set_aside);
      EXPECT_EQ(told.episode, episodes + 1);
      EXPECT_EQ(told.aside, "settings.db.damaged");
      EXPECT_EQ(told.folder, folder.path());
      const size_t carried = told.count;
      EXPECT_THAT(errors, ElementsAre(HasSubstr("settings.db.damaged")));
      EXPECT_GE(read_at_start, damage.carried_at_least);
      EXPECT_FALSE(damage.rewritten_in_the_log) << "the later copies in the log were not seen";
      reopen();
      EXPECT_EQ(intact(values), read_at_start) << "not all that was read was carried over";
      EXPECT_EQ(settings::get_string("after"), "the start");
      settings::close();
      EXPECT_EQ(static_cast<size_t>(rows_in(file())), carried + 1) << "the count is not of the rows carried";
      // A changed letter in a value reads as whole.
      if (damage.changed == 0) {
        EXPECT_EQ(carried, static_cast<size_t>(read_at_start)) << "a row that did not read whole was carried";
      }
    } else {
      EXPECT_TRUE(damage.cut == 0 || damage.rewritten_in_the_log) << "a cut file was not set aside";
      EXPECT_GE(read_at_start, damage.keys - damage.changed) << "read in part and not set aside";
      EXPECT_EQ(settings::trouble().episode, episodes);
      EXPECT_THAT(errors, IsEmpty());
    }
  }
}

/// One of the two stores of the data folder, as a test fills and reads it.
struct StoreUse {
  std::string name;
  std::function<void(const fs::path&)> open;
  std::function<void()> close;
  std::function<void(const std::string&, const std::string&)> put;
  std::function<std::optional<std::string>(const std::string&)> get;
  /// Writes "later" and answers whether the store says that it reached the disk, where it says so.
  std::function<std::optional<bool>()> write_later;
};

const std::vector<StoreUse> both_stores{
    {"settings.db", [](const fs::path& folder) { settings::open(folder); }, [] { settings::close(); },
     [](const std::string& key, const std::string& value) { settings::set_string(key, value); },
     [](const std::string& key) {
       return settings::has(key) ? std::optional{settings::get_string(key)} : std::nullopt;
     },
     []() -> std::optional<bool> {
       settings::set_string("later", "a write");
       settings::save();
       settings::commit();
       return std::nullopt;
     }},
    {"shelf.db", [](const fs::path& folder) { shelf::open(folder); }, [] { shelf::close(); },
     [](const std::string& key, const std::string& value) { ASSERT_TRUE(shelf::put(key, value)); },
     [](const std::string& key) { return shelf::get(key); },
     []() -> std::optional<bool> { return shelf::put("later", "a write"); }},
};

/// Many rows of a hundred letters each.
std::map<std::string, std::string> long_entries(int count) {
  std::map<std::string, std::string> made;
  for (int index = 0; index < count; ++index)
    made[fmt::format("key{:04}", index)] = std::string(96, 'a' + index % 26) + fmt::format("{:04}", index);
  return made;
}

// A damaged store is mended only once a fresh file that holds all that was read of it is on the disk: until then it
// stays as it was, and play goes on with what was read.
TEST_F(Settings, AMendingThatCannotFinishLeavesTheDamagedFileInPlaceAndTheNextStartMendsIt) {
  const std::map<std::string, std::string> values = long_entries(2000);
  // Room for the log's index but not for the fresh file, and not even for the index.
  for (const auto& [use, room] : {std::pair{both_stores[0], 50'000},
                                  {both_stores[1], 50'000},
                                  {both_stores[0], 20'000},
                                  {both_stores[1], 20'000}}) {
    SCOPED_TRACE(fmt::format("{} with room for {} bytes", use.name, room));
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
    errors.clear();
    const fs::path path = folder.path() / use.name;
    use.open(folder.path());
    for (const auto& [key, value] : values) use.put(key, value);
    use.close();
    std::string bytes = content_of(path);
    bytes.resize(bytes.size() - 5000);
    put(path, bytes);
    const auto whole = [&] {
      return std::ranges::count_if(values, [&](const auto& entry) { return use.get(entry.first) == entry.second; });
    };

    EXPECT_TRUE(in_child([&] {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{static_cast<rlim_t>(room), RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &limit);
      use.open(folder.path());
      const long read = whole();
      EXPECT_GT(read, 1900);
      const settings::Trouble& told = settings::trouble();
      EXPECT_EQ(told.kind, settings::Trouble::Kind::not_mended);
      EXPECT_EQ(told.why, settings::Trouble::Why::disk_full);
      EXPECT_EQ(told.file, use.name);
      EXPECT_EQ(told.count, static_cast<size_t>(read));
      EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot be mended now")));
      errors.clear();
      EXPECT_NE(use.write_later(), true);
      EXPECT_EQ(whole(), read);
      EXPECT_EQ(settings::trouble().episode, told.episode) << "the same trouble was told again";
      EXPECT_THAT(errors, IsEmpty()) << "the file was opened again";
      use.close();
    }));
    EXPECT_EQ(content_of(path), bytes) << "the damaged file was touched";
    for (const std::string_view left : {".damaged", ".mending", ".mending-journal"})
      EXPECT_FALSE(fs::exists(path.string() + std::string{left})) << left;

    errors.clear();
    use.open(folder.path());
    const long read = whole();
    EXPECT_GT(read, 1900);
    EXPECT_EQ(settings::trouble().kind, settings::Trouble::Kind::set_aside);
    EXPECT_EQ(settings::trouble().count, static_cast<size_t>(read));
    EXPECT_EQ(use.get("later"), std::nullopt) << "a write of the run that could not mend was kept";
    EXPECT_NE(use.write_later(), false);
    use.close();
    EXPECT_EQ(content_of(path.string() + ".damaged"), bytes);
    use.open(folder.path());
    EXPECT_EQ(whole(), read);
    EXPECT_EQ(use.get("later"), "a write");
    use.close();
  }
}

// What keeps a damaged store from being mended is told with the damage, and the file is left as it is.
TEST_F(Settings, ADamagedStoreThatCannotBeMendedIsToldSoAndLeftAsItIs) {
  using Why = settings::Trouble::Why;
  struct Case {
    std::string name;
    std::function<void()> before_start;
    Why why;
    std::string in_the_way;
  };
  const std::vector<Case> cases{
      {"in a read-only folder", [&] { lose_write_access(); }, Why::read_only_folder},
      {"read-only in a folder that can be written", [&] { lose_write_access(false); }, Why::read_only_file},
      {"with a folder where its fresh file goes",
       [&] {
         fs::create_directory(folder.path() / "settings.db.mending");
         put(folder.path() / "settings.db.mending" / "notes", "mine");
       },
       Why::a_folder, "settings.db.mending"},
  };
  const std::map<std::string, std::string> values = entries(300);
  for (const Case& trouble : cases) {
    SCOPED_TRACE(trouble.name);
    fs::permissions(folder.path(), fs::perms::owner_all);
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
    store(values);
    std::string bytes = content_of(file());
    bytes.resize(bytes.size() - 3000);
    put(file(), bytes);
    fs::remove(folder.path() / "settings.db.lock");
    EXPECT_TRUE(in_child([&] {
      trouble.before_start();
      reopen();
      const int read = intact(values);
      EXPECT_GT(read, 200);
      const settings::Trouble& told = settings::trouble();
      EXPECT_EQ(told.kind, settings::Trouble::Kind::not_mended);
      EXPECT_EQ(told.why, trouble.why);
      EXPECT_EQ(told.in_the_way, trouble.in_the_way);
      EXPECT_EQ(told.count, static_cast<size_t>(read));
      EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot be mended now")));
    }));
    EXPECT_TRUE(content_of(file()) == bytes) << "the damaged file was touched";
    EXPECT_FALSE(fs::exists(aside()));
    EXPECT_EQ(fs::is_directory(folder.path() / "settings.db.mending"), !trouble.in_the_way.empty());
  }
}

// Each step of a mending that a kill can cut, the next start finishes or begins again, and nothing read is lost; and
// the mending is told, by the run that was killed or by the next.
TEST_F(Settings, AKillAtAnyStepOfAMendingLosesNothingAndSetsTheFileAsideOnce) {
  const std::map<std::string, std::string> values = entries(300);
  int kills = 0;
  for (const bool with_its_log : {false, true}) {
    SCOPED_TRACE(with_its_log ? "with its log" : "alone");
    const Damaged damaged = damaged_store(values, with_its_log);
    for (const std::string_view step : {"fdatasync", "fsync", "link", "unlink", "rename"}) {
      for (int at = 1;; ++at) {
        SCOPED_TRACE(fmt::format("killed at {} {}", step, at));
        lay_out(damaged);
        const auto [steps, printed] = play_with_fault(step, fmt::format("{}:signal=KILL:when={}", step, at));
        ASSERT_GT(steps + at, 1) << "strace is needed: " << printed;
        errors.clear();
        const int episodes = settings::trouble().episode;
        reopen();
        EXPECT_EQ(intact(values), damaged.read);
        EXPECT_EQ(settings::get_string("key001"), damaged.rewritten);
        EXPECT_EQ(content_of(aside()), damaged.bytes);
        if (with_its_log) {
          EXPECT_EQ(content_of(folder.path() / "settings.db.damaged-wal"), damaged.log);
        }
        EXPECT_FALSE(fs::exists(folder.path() / "settings.db.damaged-2"));
        EXPECT_FALSE(fs::exists(folder.path() / "settings.db.mending"));
        EXPECT_TRUE(
            printed.find("kept as") != std::string::npos ||
            (settings::trouble().episode > episodes && settings::trouble().kind == settings::Trouble::Kind::set_aside))
            << "the mending was never told";
        settings::close();
        ++kills;
        // The mending is over by the first of them that the game's own saving makes.
        if (steps < at || at == 12) break;
      }
    }
  }
  EXPECT_GT(kills, 20);
}

// A mending that a kill left finished on the disk is put in place only over the very file that it was made from.
TEST_F(Settings, ALeftoverMendingIsFinishedOnlyOverTheFileItWasMadeFrom) {
  const std::map<std::string, std::string> values = entries(300);
  const ScratchFolder backup;
  const fs::path sound = backup.path() / "settings.db";
  store(values);
  reopen();
  settings::set_int("coins", 999);
  settings::close();
  fs::copy_file(file(), sound);
  const Damaged damaged = damaged_store(values, false);
  struct Case {
    std::string name;
    std::function<void()> after_the_kill;
    bool is_finished;
  };
  const std::vector<Case> cases{
      {"left as it was", [] {}, true},
      {"a sound store moved into its place",
       [&] {
         fs::copy_file(sound, folder.path() / "moved");
         fs::rename(folder.path() / "moved", file());
       },
       false},
      {"a sound store copied over it", [&] { put(file(), content_of(sound)); }, false},
  };
  for (const Case& next : cases) {
    SCOPED_TRACE(next.name);
    lay_out(damaged);
    play_with_fault("rename", "rename:signal=KILL:when=1");
    ASSERT_TRUE(fs::exists(folder.path() / "settings.db.mending")) << "the kill did not come at the swap";
    next.after_the_kill();
    const int episodes = settings::trouble().episode;
    reopen();
    EXPECT_FALSE(fs::exists(folder.path() / "settings.db.mending"));
    EXPECT_FALSE(fs::exists(folder.path() / "settings.db.damaged-2"));
    if (next.is_finished) {
      EXPECT_EQ(intact(values), damaged.read);
      EXPECT_EQ(settings::trouble().kind, settings::Trouble::Kind::set_aside);
      EXPECT_TRUE(content_of(aside()) == damaged.bytes);
    } else {
      EXPECT_EQ(settings::get_int("coins"), 999) << "the sound store was set aside";
      EXPECT_EQ(intact(values), 300);
      EXPECT_EQ(settings::trouble().episode, episodes) << "a sound store was told as damaged";
      EXPECT_FALSE(fs::exists(aside()) && fs::equivalent(aside(), file())) << "a damaged file's name is on the store";
    }
    settings::close();
  }
}

// However the last steps of a mending fail, the damaged file and its log stay as they were, and the next start mends
// them; a log that cannot be taken away from the fresh file keeps it from being read until it is.
TEST_F(Settings, AMendingThatFailsAtItsLastStepsLeavesTheDamagedFileAsItWasAndNothingBehind) {
  const std::map<std::string, std::string> values = entries(300);
  const Damaged damaged = damaged_store(values, true);
  struct Case {
    std::string name, step, fault;
    bool is_swapped = false;
  };
  const std::vector<Case> cases{
      {"its second name is on another device", "link", "link:error=EXDEV:when=1"},
      {"its log's second name is refused", "link", "link:error=EPERM:when=2"},
      {"the fresh file cannot take its place", "rename", "rename:error=EPERM:when=1"},
      {"its log cannot be removed", "unlink", "unlink:error=EPERM", true},
  };
  for (const Case& failure : cases) {
    SCOPED_TRACE(failure.name);
    lay_out(damaged);
    const auto [steps, printed] =
        play_with_fault(failure.step, failure.fault, failure.is_swapped ? file().string() + "-wal" : "");
    EXPECT_GT(steps, 0);
    EXPECT_THAT(printed, HasSubstr("cannot be mended now"));
    EXPECT_TRUE(content_of(folder.path() / "settings.db-wal") == damaged.log) << "the log was lost";
    EXPECT_FALSE(fs::exists(folder.path() / "settings.db.mending"));
    if (!failure.is_swapped) {
      EXPECT_TRUE(content_of(file()) == damaged.bytes) << "the damaged file was touched";
      for (const std::string_view left : {".damaged", ".damaged-wal", ".mending-journal"})
        EXPECT_FALSE(fs::exists(file().string() + std::string{left})) << left;
    }
    errors.clear();
    reopen();
    EXPECT_EQ(intact(values), damaged.read);
    EXPECT_EQ(settings::get_string("key001"), damaged.rewritten);
    EXPECT_EQ(settings::trouble().kind, settings::Trouble::Kind::set_aside);
    EXPECT_TRUE(content_of(aside()) == damaged.bytes);
    EXPECT_TRUE(content_of(folder.path() / "settings.db.damaged-wal") == damaged.log);
    settings::close();
  }
}

// Two copies started together on a damaged store: one mends it while the other waits, and then both write into the
// fresh file. Both start while a third holds the store, so that they try it at once when it lets go.
TEST_F(Settings, TwoCopiesStartedTogetherOnADamagedStoreMendItOnceAndKeepBothCopiesWrites) {
  const std::map<std::string, std::string> values = entries(300);
  store(values);
  std::string bytes = content_of(file());
  bytes.resize(bytes.size() / 2);
  put(file(), bytes);
  for (const std::string_view copy : {"first", "second"})
    std::ofstream{folder.path() / copy} << "set string " << copy << " kept\nuntil scene MENU_KORVANE\n";
  const HeldLock third{folder.path() / "settings.db.lock"};
  Copy first{folder.path(), "first"}, second{folder.path(), "second"};
  ASSERT_TRUE(first.shows(waits)) << first.output();
  ASSERT_TRUE(second.shows(waits)) << second.output();
  third.release();
  EXPECT_EQ(first.status(), 0) << first.output();
  EXPECT_EQ(second.status(), 0) << second.output();
  reopen();
  EXPECT_EQ(settings::get_string("first"), "kept");
  EXPECT_EQ(settings::get_string("second"), "kept");
  EXPECT_GT(intact(values), 0);
  EXPECT_EQ(content_of(aside()), bytes);
  EXPECT_FALSE(fs::exists(folder.path() / "settings.db.damaged-2")) << "set aside twice";
}

// A copy that starts while another holds a store alone, to check or mend it, waits for it without holding up a frame:
// the title draws and answers, says after a second that it waits, and moves on only once it holds the store. Until
// then it writes nothing, and what it was given to write meanwhile follows, unless the other copy changed that value.
TEST_F(Settings, ACopyThatStartsWhileAnotherHoldsAStoreAloneWaitsOnTheTitleAndWritesNothingUntilItHoldsIt) {
  struct Held {
    std::string store, told;
  };
  for (const Held& held :
       std::vector<Held>{{"settings.db", "your saved progress"}, {"shelf.db", "the file of your published levels"}}) {
    SCOPED_TRACE(held.store);
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
    store({{"list", "as stored"}});
    shelf::open(folder.path());
    ASSERT_TRUE(shelf::put("123456", "a level"));
    shelf::close();
    std::ofstream{folder.path() / "script"} << fmt::format(
        "set string mine kept\nset string list \"changed here\"\nuntil text \"Another copy of the game is checking {} "
        "in\"\nexpect scene Title\nuntil scene MENU_KORVANE\n",
        held.told);
    const HeldLock other{folder.path() / (held.store + ".lock")};
    Copy copy{folder.path(), "script"};
    ASSERT_TRUE(copy.shows(waits)) << copy.output();
    std::this_thread::sleep_for(1s);
    EXPECT_THAT(copy.output(), Not(HasSubstr("scene: Menu"))) << "it went on without the store";
    if (held.store == "settings.db") {
      EXPECT_EQ(rows_in(file()), 1) << "it wrote without holding the store";
      store_made_by("UPDATE settings SET value = 'changed by the other copy' WHERE key = 'list'");
    }
    other.release();
    EXPECT_EQ(copy.status(), 0) << copy.output();
    reopen();
    EXPECT_EQ(settings::get_string("mine"), "kept");
    EXPECT_EQ(settings::get_string("list"), held.store == "settings.db" ? "changed by the other copy" : "changed here");
    shelf::open(folder.path());
    EXPECT_EQ(shelf::get("123456"), "a level");
    shelf::close();
  }
}

// Only a lock that another copy holds means another copy. One that cannot be opened or held is no lock: no copy then
// knows that it is alone, so none mends or writes the store, and each says why, naming the lock file.
TEST_F(Settings, ALockThatCannotBeHadKeepsEveryCopyFromMendingOrWritingTheStoreAndEachSaysWhy) {
  constexpr uid_t nobody = 65534;
  const std::string as_nobody = fmt::format("setpriv --reuid={0} --regid={0} --clear-groups", nobody);
  struct Case {
    std::string name;
    std::function<void(const fs::path& lock)> lay;
    std::string runner, told;
  };
  const std::vector<Case> cases{
      {"a lock file that only root may open, played as another user",
       [](const fs::path& lock) {
         put(lock, "");
         fs::permissions(lock, fs::perms{0600});
       },
       as_nobody, "cannot be opened: permission denied"},
      {"a lock file that no one may open, played as its owner",
       [&](const fs::path& lock) {
         put(lock, "");
         ASSERT_EQ(chown(lock.c_str(), nobody, nobody), 0);
         fs::permissions(lock, fs::perms::none);
       },
       as_nobody, "cannot be opened: permission denied"},
      {"a link to nowhere in its place", [](const fs::path& lock) { fs::create_symlink("/nowhere/at/all", lock); }, "",
       "cannot be opened: no such file or directory"},
      // A leak check cannot run under a tracer.
      {"a file system that keeps no locks", [](const fs::path&) {},
       "env ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null -e trace=flock -e inject=flock:error=ENOLCK",
       "cannot be locked: no locks available"},
  };
  const std::map<std::string, std::string> values = entries(300);
  for (const Case& fault : cases) {
    SCOPED_TRACE(fault.name);
    settings::close();
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
    store(values);
    std::string bytes = content_of(file());
    bytes.resize(bytes.size() / 2);
    put(file(), bytes);
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(file(), fs::perms{0666});
    fs::remove(folder.path() / "settings.db.lock");
    fault.lay(folder.path() / "settings.db.lock");
    for (const std::string_view copy : {"first", "second"}) {
      std::ofstream{folder.path() / copy} << "set string " << copy
                                          << " lost\nuntil text \"settings.db.lock, which keeps "
                                          << "two copies of the game apart, " << fault.told << "\"\nwait 1\n";
    }
    Copy first{folder.path(), "first", fault.runner}, second{folder.path(), "second", fault.runner};
    EXPECT_EQ(first.status(), 0) << first.output();
    EXPECT_EQ(second.status(), 0) << second.output();
    EXPECT_TRUE(content_of(file()) == bytes) << "written or mended without a lock";
    for (const std::string_view left : {".damaged", ".damaged-2", ".mending"})
      EXPECT_FALSE(fs::exists(folder.path() / fmt::format("settings.db{}", left))) << left;
    struct stat status {};
    ASSERT_EQ(stat(file().c_str(), &status), 0);
    EXPECT_EQ(status.st_nlink, 1u) << "another name is a link to the store";
  }
}

// A copy lets go of the store's lock only once its connection has closed: its last close still folds the log into the
// file and removes the log by name, which a copy that took the lock alone meanwhile might be mending.
TEST_F(Settings, TheLockIsHeldUntilTheStoresLastCloseHasRemovedItsLog) {
  store({{"coins", "5"}});
  const fs::path log = folder.path() / "settings.db-wal";
  ASSERT_FALSE(fs::exists(log));
  std::ofstream{folder.path() / "script"} << "set string coins 6\nwait 0.5\n";
  // The removal of the log takes a while.
  Copy copy{folder.path(), "script",
            fmt::format("strace -f -qq -o /dev/null -e trace=unlink,unlinkat -P '{}' "
                        "-e inject=unlink,unlinkat:delay_enter=1500000",
                        log.string())};
  const int lock = ::open((folder.path() / "settings.db.lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(lock, 0);
  bool held_alone_beside_the_log = false;
  while (copy.is_running()) {
    if (fs::exists(log) && flock(lock, LOCK_EX | LOCK_NB) == 0) {
      held_alone_beside_the_log |= fs::exists(log);
      flock(lock, LOCK_UN);
    }
    std::this_thread::sleep_for(1ms);
  }
  ::close(lock);
  EXPECT_FALSE(held_alone_beside_the_log) << "the lock was free while the log was still there";
  EXPECT_FALSE(fs::exists(log));
  reopen();
  EXPECT_EQ(settings::get_string("coins"), "6");
}

TEST_F(Settings, AStoreThatRefusesTheGamesWritesIsSetAsideAndWhatItHeldCarriedOver) {
  const std::map<std::string, std::string> stores{
      {"an extra column that must be filled",
       "CREATE TABLE settings (key TEXT PRIMARY KEY, value, since NOT NULL) WITHOUT ROWID;"
       "INSERT INTO settings VALUES ('coins', 5, 1)"},
      {"a view",
       "CREATE TABLE kept (key TEXT PRIMARY KEY, value); INSERT INTO kept VALUES ('coins', 5);"
       "CREATE VIEW settings AS SELECT key, value FROM kept"},
      {"a trigger that aborts inserts",
       "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO settings VALUES ('coins', 5);"
       "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'refused'); END"},
      {"a trigger that drops inserts",
       "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO settings VALUES ('coins', 5);"
       "CREATE TRIGGER drop_them BEFORE INSERT ON settings BEGIN SELECT RAISE(IGNORE); END"},
  };
  for (const auto& [name, sql] : stores) {
    SCOPED_TRACE(name);
    settings::close();
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
    store_made_by(sql);
    const std::string bytes = content_of(file());
    reopen();
    EXPECT_EQ(settings::get_int("coins"), 5);
    EXPECT_EQ(settings::trouble().kind, settings::Trouble::Kind::set_aside);
    EXPECT_EQ(settings::trouble().count, 1u);
    settings::set_int("coins", 6);
    reopen();
    EXPECT_EQ(settings::get_int("coins"), 6) << "the write was lost";
    EXPECT_EQ(content_of(aside()), bytes);
  }
}

TEST_F(Settings, WhenProgressCannotBeSavedThePlayerIsToldWhy) {
  const auto fill_the_disk = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100'000, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    settings::set_string("level", std::string(200'000, 'x'));
  };
  using Why = settings::Trouble::Why;
  struct Case {
    std::string name;
    std::function<void()> before_start, after_start = [] {};
    Why why;
  };
  const std::vector<Case> cases{
      {"a read-only folder", [&] { lose_write_access(); }, [] { settings::set_int("coins", 6); },
       Why::read_only_folder},
      {"a read-only file in a folder that can be written", [&] { lose_write_access(false); },
       [] { settings::set_int("coins", 6); }, Why::read_only_file},
      {"a file that cannot be read either", [&] { lose_write_access(false, file(), fs::perms::none); }, [] {},
       Why::unreadable},
      {"a full disk", [] {}, fill_the_disk, Why::disk_full},
      {"a folder where the file should be",
       [&] {
         fs::remove(file());
         fs::create_directory(file());
       },
       [] {}, Why::a_folder},
  };
  for (const Case& trouble : cases) {
    SCOPED_TRACE(trouble.name);
    reopen();
    settings::set_int("coins", 5);
    settings::close();
    EXPECT_TRUE(in_child([&] {
      trouble.before_start();
      reopen();
      trouble.after_start();
      wait(1);
      const settings::Trouble& told = settings::trouble();
      EXPECT_EQ(told.kind, settings::Trouble::Kind::not_saved);
      EXPECT_EQ(told.episode, 1);
      EXPECT_EQ(told.why, trouble.why) << testing::PrintToString(errors);
      EXPECT_EQ(told.file, "settings.db");
      EXPECT_EQ(told.folder, folder.path());
      EXPECT_THAT(errors, ElementsAre(HasSubstr("progress cannot be saved")));
    }));
    fs::permissions(folder.path(), fs::perms::owner_all);
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
  }
}

TEST_F(Settings, SavingThatFailsAgainAfterItHadWorkedIsToldAgain) {
  EXPECT_TRUE(in_child([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    reopen();
    rlimit limit{100'000, RLIM_INFINITY};
    for (const int episode : {1, 2}) {
      limit.rlim_cur = 100'000;
      setrlimit(RLIMIT_FSIZE, &limit);
      settings::set_string("level", std::string(200'000, static_cast<char>('a' + episode)));
      wait(5);
      EXPECT_EQ(settings::trouble().episode, episode);
      limit.rlim_cur = RLIM_INFINITY;
      setrlimit(RLIMIT_FSIZE, &limit);
      wait(5);
      EXPECT_EQ(settings::trouble().episode, episode) << "a write that works is no new trouble";
    }
    EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot be saved"), HasSubstr("cannot be saved")));
  }));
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

// The shelf is read at the start, on the way to the first menu: what keeps it from being written is told then.
TEST_F(Settings, AShelfThatCannotBeWrittenIsToldWhenItIsFirstRead) {
  using Why = settings::Trouble::Why;
  const fs::path shelf_file = folder.path() / "shelf.db";
  const std::vector<std::tuple<std::string, std::function<void()>, Why>> cases{
      {"a folder in its place",
       [&] {
         fs::remove(shelf_file);
         fs::create_directory(shelf_file);
       },
       Why::a_folder},
      {"a read-only file", [&] { lose_write_access(false, shelf_file); }, Why::read_only_file},
      {"a file that cannot be read", [&] { lose_write_access(false, shelf_file, fs::perms::none); }, Why::unreadable},
  };
  for (const auto& [name, before_start, why] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
    shelf::open(folder.path());
    ASSERT_TRUE(shelf::put("123456", "<levels skyno='0_1'></levels>"));
    shelf::close();
    EXPECT_TRUE(in_child([&] {
      reopen();  // the settings are fine
      before_start();
      shelf::open(folder.path());
      shelf::documents();
      const settings::Trouble& told = settings::trouble();
      EXPECT_EQ(told.kind, settings::Trouble::Kind::not_saved);
      EXPECT_EQ(told.why, why);
      EXPECT_EQ(told.file, "shelf.db");
      EXPECT_FALSE(shelf::put("654321", "<levels skyno='0_1'></levels>"));
      EXPECT_EQ(settings::trouble().episode, told.episode) << "told again";
    }));
  }
}

// A store whose file is taken away while the game plays is written again, whole, from what the game holds, and what
// a file put in its place holds that the game does not is kept too.
TEST_F(Settings, AStoreDeletedOrReplacedWhileTheGamePlaysIsWrittenAgainWholeAndTold) {
  const ScratchFolder older;
  struct Case {
    std::string name;
    std::function<void(const fs::path&)> meanwhile;
    bool keeps_the_copys_rows;
  };
  const std::vector<Case> cases{
      {"deleted", [](const fs::path& path) { fs::remove(path); }, false},
      {"replaced by an older copy", [&](const fs::path& path) { fs::rename(older.path() / path.filename(), path); },
       true},
      {"deleted with its folder", [](const fs::path& path) { fs::remove_all(path.parent_path()); }, false},
  };
  const std::map<std::string, std::string> values = entries(300);
  for (const StoreUse& use : both_stores) {
    for (const Case& taken : cases) {
      SCOPED_TRACE(fmt::format("{} {}", use.name, taken.name));
      fs::remove_all(folder.path());
      fs::create_directory(folder.path());
      const fs::path path = folder.path() / use.name;
      use.open(folder.path());
      use.put("key000", "as the copy has it");
      use.close();
      fs::copy_file(path, older.path() / use.name, fs::copy_options::overwrite_existing);
      sqlite3* copy = nullptr;
      ASSERT_EQ(sqlite3_open((older.path() / use.name).c_str(), &copy), SQLITE_OK);
      sqlite3_exec(copy, "INSERT INTO settings VALUES ('only in the copy', 'kept')", nullptr, nullptr, nullptr);
      sqlite3_close(copy);

      use.open(folder.path());
      for (const auto& [key, value] : values) use.put(key, value);
      wait(0.5f);
      errors.clear();
      taken.meanwhile(path);
      wait(2);
      const settings::Trouble& told = settings::trouble();
      EXPECT_EQ(told.kind, settings::Trouble::Kind::written_again);
      EXPECT_EQ(told.file, use.name);
      EXPECT_GE(told.count, values.size());
      EXPECT_THAT(errors, ElementsAre(HasSubstr("no longer the file that the game opened")));
      use.put("after", "it was written again");
      use.close();
      use.open(folder.path());
      for (const auto& [key, value] : values) ASSERT_EQ(use.get(key), value) << key;
      EXPECT_EQ(use.get("after"), "it was written again");
      EXPECT_EQ(use.get("only in the copy"),
                taken.keeps_the_copys_rows ? std::optional<std::string>{"kept"} : std::nullopt);
      use.close();
    }
  }
}

}  // namespace
}  // namespace game
