#include <fstream>

#include "support/game_test.hpp"
#include "support/programs.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

/// A pack is bought in the garage and the first level is won with it.
constexpr std::string_view buy_and_win = R"(set int STORECOINS 10500
until scene MENU_KORVANE
wait 1
tap call Menu_Korvane.OpenWorldSelection(false)
wait 1
tap call SelectWorld_QX.OpenLevelSelection(1)
wait 1
tap call LevelSelection_Korvane.OpenUpgrade
wait 1
tap call UpgradeController_QX.chooseItem(3)
tap text Unlock
tap call UpgradeController_QX.BuyItemYes
tap call UpgradePage_Korvane.GotoLevel
until scene Game_Main
ride
until object Complete
wait 3
tap call LevelComplte_Korvane.NextLevel
until scene MENU_KORVANE
)";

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

// The purchase takes the coins and gives the pack in one frame, and the win pays and opens the next level in one.
TEST(StoredProgress, AKillAtAnyMomentOfBuyingAndWinningLeavesNoStepHalfMade) {
  const ScratchFolder whole_data;
  const auto started = std::chrono::steady_clock::now();
  EXPECT_PLAYS(buy_and_win, fmt::format("--data '{}'", whole_data.path().string()));
  const int whole_run = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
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
