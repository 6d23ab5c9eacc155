#include <fstream>
#include <sstream>

#include "engine/services/shelf.hpp"
#include "support/game_test.hpp"
#include "support/programs.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

/// From the hub to the garage page before the first level.
constexpr std::string_view to_the_first_upgrade = R"(tap call Menu_Korvane.OpenWorldSelection(false)
wait 1
tap call SelectWorld_QX.OpenLevelSelection(1)
wait 1
tap call LevelSelection_Korvane.OpenUpgrade
wait 1
)";

/// A pack is bought in the garage and the first level is won with it.
const std::string buy_and_win = fmt::format(R"(set int STORECOINS 10500
until scene MENU_KORVANE
wait 1
{}tap call UpgradeController_QX.chooseItem(3)
tap text Unlock
tap call UpgradeController_QX.BuyItemYes
tap call UpgradePage_Korvane.GotoLevel
until scene Game_Main
ride
until object Complete
wait 3
tap call LevelComplte_Korvane.NextLevel
until scene MENU_KORVANE
)",
                                            to_the_first_upgrade);

/// The classic screens' first level is won, which stores their own progress and cash.
constexpr std::string_view classic_win = R"(until scene MENU_KORVANE
wait 1
tap object OpenMoreGames
wait 1.5
tap text Classic
until scene Menu
wait 2
tap object PlaylvlBtn
wait 1.5
tap object Level1
until log upgrade
wait 1
tap object upgradePlay
until scene LEVEL1
tap object Skip
wait 1
ride
until scene NewLevelComplete
)";

/// A new level gets a piece and is saved, then a second piece and is saved over. The driver plays the ten-minute waits
/// in a fraction of a second, which gives the kills about as much room after each save as the way to the editor.
const std::string build_and_save = std::string{to_created_levels} + std::string{into_a_new_level} + R"(
tap object InventoryObj2
wait 0.5
tap object SubButton0
tap 800 450
wait 0.5
tap object Save
wait 600
tap object InventoryObj3
wait 0.5
tap object SubButton0
tap 1000 450
wait 0.5
tap object Save
wait 600
)";

/// A new level is published on the device: kept on the shelf, then listed in the settings.
const std::string build_and_publish =
    fmt::format("{}{}{}", to_created_levels, into_a_new_level, place_ride_and_publish);

/// What a stored key holds, as the driver prints it.
std::string stored(const fs::path& data, std::string_view key) {
  const Outcome outcome = play(fmt::format("get {}\n", key), fmt::format("--data '{}'", data.string()));
  return outcome.output.substr(0, outcome.output.find('\n'));
}

struct Progress {
  std::string coins, pack, levels;
  auto operator<=>(const Progress&) const = default;
};

Progress progress_in(const fs::path& data) {
  return {stored(data, "STORECOINS"), stored(data, "totalPacksUnlocked_QX"), stored(data, "levelsUnlocked_WA")};
}

/// Runs the script in a driver of its own and kills it with SIGKILL after that many milliseconds, if it still runs.
void kill_after(std::string_view script, const fs::path& data, int milliseconds) {
  std::ofstream{data / "script"} << script;
  run_shell(
      fmt::format("cd '{}' && {{ {} --data . script >/dev/null 2>&1 & }}; sleep {:.3f}; kill -KILL $! 2>/dev/null",
                  data.string(), program("skarvo-drive"), milliseconds / 1000.0));
}

/// Plays the script in a driver that is killed with SIGKILL as it enters its syncs to the disk: at the one with that
/// number, or at none when it is 0. Answers how many it entered.
int kill_at_sync(std::string_view script, const fs::path& data, int sync) {
  std::ofstream{data / "script"} << script;
  const std::string kill = sync > 0 ? fmt::format(" -e inject=fdatasync:signal=KILL:when={}", sync) : "";
  const Outcome traced =
      run_shell(fmt::format("cd '{}' && strace -qq -o syncs -e trace=fdatasync{} {} --data . script "
                            ">/dev/null 2>&1; grep -c fdatasync syncs",
                            data.string(), kill, program("skarvo-drive")));
  return std::atoi(traced.output.c_str());
}

/// The codes in a stored list, as the driver prints it.
std::set<std::string> codes_in(const std::string& printed) {
  std::set<std::string> codes;
  const size_t equals = printed.find(" = ");
  std::istringstream words{equals == std::string::npos ? "" : printed.substr(equals + 3)};
  for (std::string code; std::getline(words, code, '_');) {
    if (!code.empty()) codes.insert(code);
  }
  return codes;
}

/// How long the script takes to play on the settings in that folder, in milliseconds.
int milliseconds_to_play(std::string_view script, const fs::path& data) {
  const auto started = std::chrono::steady_clock::now();
  EXPECT_PLAYS(script, fmt::format("--data '{}'", data.string()));
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
}

int milliseconds_to_play(std::string_view script) { return milliseconds_to_play(script, ScratchFolder{}.path()); }

// The purchase takes the coins and gives the pack in one frame, and the win pays and opens the next level in one.
TEST(StoredProgress, AKillAtAnyMomentOfBuyingAndWinningLeavesNoStepHalfMade) {
  const ScratchFolder whole_data;
  const int whole_run = milliseconds_to_play(buy_and_win, whole_data.path());
  const Progress won = progress_in(whole_data.path());
  const std::string missing_pack = "get: totalPacksUnlocked_QX missing", one_level = "get: levelsUnlocked_WA missing";
  const std::vector<Progress> allowed{{"get: STORECOINS missing", missing_pack, one_level},
                                      {"get: STORECOINS = 10500", missing_pack, one_level},
                                      {"get: STORECOINS = 500", won.pack, one_level},
                                      won};
  ASSERT_EQ(won.coins, "get: STORECOINS = 1000");

  Random random;
  std::set<Progress> seen;
  for (int kill = 0; kill < 25; ++kill) {
    const ScratchFolder data;
    const int after = random.whole(0, whole_run);
    kill_after(buy_and_win, data.path(), after);
    const Progress found = progress_in(data.path());
    ASSERT_THAT(allowed, Contains(found))
        << "killed after " << after << " ms: " << found.coins << ", " << found.pack << ", " << found.levels;
    seen.insert(found);
  }
  EXPECT_GE(seen.size(), 2u) << "every kill landed at the same step";
}

// A level is listed in the same frame as it is stored, and a save over it replaces it whole.
TEST(StoredProgress, AKillWhileSavingALevelLeavesEveryListedLevelWhole) {
  // Most of the run is the way to the editor: the kills fall from a little before the first save to the end.
  const int whole_run = milliseconds_to_play(build_and_save);
  const int to_first_save = milliseconds_to_play(build_and_save.substr(0, build_and_save.find("tap object Save")));
  const auto pieces_in = [](const std::string& level) {
    return std::ranges::count(level, '<') - 2;  // between <levels> and </levels>, one element a piece
  };

  Random random;
  std::set<long> piece_counts;
  for (int kill = 0; kill < 25; ++kill) {
    const ScratchFolder data;
    const int after = random.whole(to_first_save * 9 / 10, whole_run);
    kill_after(build_and_save, data.path(), after);
    const std::string listed = stored(data.path(), "createulevels");
    const std::string code = listed.substr(listed.rfind(' ') + 1);
    if (!listed.starts_with("get: createulevels = ") || code.empty()) {
      piece_counts.insert(-1);  // killed before the first save
      continue;
    }
    const std::string level = stored(data.path(), code);
    ASSERT_THAT(level, HasSubstr("<levels")) << "killed after " << after << " ms: " << code << " holds " << level;
    ASSERT_THAT(level, HasSubstr("</levels>")) << "killed after " << after << " ms";
    piece_counts.insert(pieces_in(level));
  }
  EXPECT_THAT(piece_counts, testing::IsSubsetOf({-1L, 1L, 2L}));
  EXPECT_GE(piece_counts.size(), 2u) << "every kill landed at the same step";
}

// The level goes to the shelf before the settings list it, and a start finishes a publish that a kill cut short there.
TEST(StoredProgress, AKillAtAnySyncOfPublishingLeavesTheShelfAndTheSettingsAgreeingAfterARestart) {
  const int syncs = kill_at_sync(build_and_publish, ScratchFolder{}.path(), 0);
  ASSERT_GT(syncs, 25) << "strace is needed";
  std::set<bool> published;
  // The publish is among the last syncs, before those of quitting.
  for (int sync = syncs - 24; sync <= syncs; ++sync) {
    SCOPED_TRACE(fmt::format("killed at sync {} of {}", sync, syncs));
    const ScratchFolder data;
    kill_at_sync(build_and_publish, data.path(), sync);
    const Outcome restart = play("wait 1", fmt::format("--data '{}'", data.path().string()));
    EXPECT_EQ(restart.status, 0) << restart.tail();
    // A kill, in the middle of a checkpoint too, damages nothing.
    EXPECT_THAT(restart.output, Not(HasSubstr("damaged"))) << restart.tail();
    EXPECT_THAT(restart.output, Not(HasSubstr("cannot be saved"))) << restart.tail();
    shelf::open(data.path());
    std::vector<std::string> shelved;
    for (const auto& [code, level] : shelf::documents()) shelved.push_back(code);
    shelf::close();
    const std::set<std::string> created = codes_in(stored(data.path(), "createulevels"));
    ASSERT_EQ(codes_in(stored(data.path(), "lastlevel")), std::set<std::string>(shelved.begin(), shelved.end()));
    for (const std::string& code : shelved) {
      EXPECT_THAT(created, Contains(code));
      EXPECT_EQ(stored(data.path(), code + "ispublished"), fmt::format("get: {}ispublished = true", code));
    }
    for (const std::string& code : created) {
      if (!std::ranges::count(shelved, code)) {
        EXPECT_EQ(stored(data.path(), code + "ispublished"), fmt::format("get: {}ispublished = false", code));
      }
    }
    published.insert(!shelved.empty());
  }
  EXPECT_EQ(published.size(), 2u) << "every kill landed on the same side of the publish";
}

// The notice lets every tap through and goes by itself, and while nothing new goes wrong it does not come back.
TEST(StoredProgress, WhenProgressCannotBeKeptTheGameSaysSoOnceAndPlayGoesOn) {
  struct Trouble {
    std::string name;
    std::function<void(const fs::path&)> arrange;
    std::string says;
    int terminal_lines;  ///< that progress cannot be saved
  };
  const std::vector<Trouble> troubles{
      {"a folder in the file's place", [](const fs::path& data) { fs::create_directory(data / "settings.db"); },
       "settings.db is a folder, not a file", 1},
      {"a damaged file", [](const fs::path& data) { std::ofstream{data / "settings.db"} << "no settings"; },
       "kept as settings.db.damaged", 0},
      {"a damaged shelf", [](const fs::path& data) { std::ofstream{data / "shelf.db"} << "no shelf"; },
       "kept as shelf.db.damaged", 0},
      {"a lock that cannot be opened",
       [](const fs::path& data) { fs::create_symlink("/nowhere/at/all", data / "settings.db.lock"); },
       "settings.db.lock, which keeps two copies of the game apart, cannot be opened", 1},
  };
  for (const Trouble& trouble : troubles) {
    SCOPED_TRACE(trouble.name);
    const ScratchFolder data;
    trouble.arrange(data.path());
    const Outcome outcome = play(fmt::format(R"(until text "{0}"
until scene MENU_KORVANE
expect text "{0}"
wait 12
expect no text "{0}"
{1}tap call UpgradePage_Korvane.GotoLevel
until scene Game_Main
expect no text "{0}"
ride
until object Complete
expect no text "{0}"
)",
                                             trouble.says, to_the_first_upgrade),
                                 fmt::format("--data '{}'", data.path().string()));
    EXPECT_EQ(outcome.status, 0) << outcome.tail();
    std::istringstream lines{outcome.output};
    int told = 0;
    for (std::string line; std::getline(lines, line);)
      told += line.find("progress cannot be saved") != std::string::npos;
    EXPECT_EQ(told, trouble.terminal_lines);
  }
}

// The notice comes over whatever screen is up, and lies where it hides none of its buttons, words and pictures.
TEST(StoredProgress, TheNoticeOfProgressNotSavedHidesNothingOfTheScreenBeneath) {
  struct Screen {
    std::string name, size, route;
  };
  constexpr std::string_view to_the_truck = R"(tap text "Monster Truck"
until scene MyMenu
wait 0.5
tap text Accept
wait 0.3
tap text Play
wait 0.5
tap text Drive
until scene Gameplay
wait 0.5
)";
  const std::vector<Screen> screens{
      {"the classic menu", "1280x720", "tap text Classic\nuntil scene Menu\nwait 2\n"},
      {"a truck ride", "1280x720", std::string{to_the_truck}},
      {"a truck ride in a squarer window", "1024x768", std::string{to_the_truck}},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    const ScratchFolder data;
    fs::create_directory(data.path() / "settings.db");
    const Outcome outcome =
        play(fmt::format("until scene MENU_KORVANE\nwait 0.8\ntap object OpenMoreGames\nwait 0.5\n{}"
                         "expect object SaveNotice\nexpect clear SaveNotice\n",
                         screen.route),
             fmt::format("--data '{}' --size {}", data.path().string(), screen.size));
    EXPECT_EQ(outcome.status, 0) << outcome.tail();
  }
}

// Each copy writes only the keys that it has changed, so neither undoes what the other stored.
TEST(StoredProgress, TwoCopiesPlayingAtOnceBothKeepWhatTheyWon) {
  const ScratchFolder data;
  std::ofstream{data.path() / "buy"} << buy_and_win;
  std::ofstream{data.path() / "classic"} << classic_win;
  const std::string drive = program("skarvo-drive");
  const Outcome both =
      run_shell(fmt::format("cd '{0}' || exit; {1} --data . buy > buy.out 2>&1 & {1} --data . classic > classic.out "
                            "2>&1; classic=$?; wait $!; "
                            "echo \"copies ended $? $classic\"",
                            data.path().string(), drive));
  EXPECT_THAT(both.output, HasSubstr("copies ended 0 0"));
  EXPECT_EQ(stored(data.path(), "STORECOINS"), "get: STORECOINS = 1000");
  EXPECT_EQ(stored(data.path(), "levelsUnlocked_WA"), "get: levelsUnlocked_WA = 2");
  EXPECT_EQ(stored(data.path(), "LevelsUnlocked"), "get: LevelsUnlocked = 2");
  EXPECT_NE(stored(data.path(), "Cash"), "get: Cash missing");
}

}  // namespace
}  // namespace game
