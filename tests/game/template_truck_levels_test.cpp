#include <numeric>

#include "support/game_test.hpp"
#include "support/programs.hpp"

namespace game {
namespace {

constexpr int level_count = 15, pass_reward = 200;

std::vector<int> all_levels() {
  std::vector<int> levels(level_count);
  std::iota(levels.begin(), levels.end(), 0);
  return levels;
}

class EveryTruckLevel : public testing::TestWithParam<int> {};

// The pass opens the next level at once and pays two seconds later.
TEST_P(EveryTruckLevel, IsDrivenToItsFinishWhichOpensTheNextAndPays) {
  const int level = GetParam();
  EXPECT_PLAYS(fmt::format(R"(set int CurrentLevelNo {}
                              set int Life 1
                              ride trace
                              until log Level Pass Called
                              wait 2.5
                              expect stored LevelsUnlocked = {}
                              expect stored Coins = {})",
                           level, level + 1, pass_reward),
               "--scene Gameplay");
}

INSTANTIATE_TEST_SUITE_P(All, EveryTruckLevel, testing::ValuesIn(all_levels()),
                         [](const auto& test) { return fmt::format("level{}", test.param); });

}  // namespace
}  // namespace game
