/*
 * Rides the levels of the Stunt Tour through the game's own menus, one scripted journey for each
 * level, and checks that a win stores the next level as unlocked.
 */
#include "support/game_test.hpp"
#include "support/programs.hpp"

namespace game {
namespace {

constexpr int tour_levels = 15;

/// From the hub into the Stunt Tour, whose grid opens on the newest level, and through that level.
Outcome ride_tour_level(int level) {
  // For level 3 the script stores 3, selects 3 and expects 4 after the ride. Storing the level
  // first means that no test leans on the win of another.
  return play(fmt::format(R"(set int LEVELSUNLOCK {0}
                             until scene MENU_KORVANE
                             wait 1
                             tap object OpenMoreGames
                             wait 1.5
                             tap text "Stunt Tour"
                             until scene Menu
                             wait 1
                             tap call UIManager.ShowLevelSelectionPage
                             wait 1
                             tap call LevelselectionPage.SelectLevel({0})
                             until scene InGame
                             ride
                             wait 3
                             expect object Complete
                             expect stored LEVELSUNLOCK = {1})",
                          level, level + 1));
}

class EveryTourLevel : public testing::TestWithParam<int> {};

TEST_P(EveryTourLevel, IsWonAndOpensTheNext) {
  const Outcome outcome = ride_tour_level(GetParam());
  EXPECT_EQ(outcome.status, 0) << outcome.tail();
}

// Range leaves out its end, hence the + 1: the tests run from level1 to level15, and the last
// expects 16 to be stored.
INSTANTIATE_TEST_SUITE_P(All, EveryTourLevel, testing::Range(1, tour_levels + 1),
                         [](const auto& test) { return fmt::format("level{}", test.param); });

}  // namespace
}  // namespace game
