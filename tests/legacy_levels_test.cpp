#include <numeric>

#include "support/game_test.hpp"
#include "support/programs.hpp"

namespace game {
namespace {

constexpr int level_count = 13;
constexpr int cash_before = 100, time_bonus = 3000;

/// The base score that the level scene gives each level.
constexpr int level_score(int level) { return 1500 + 250 * level; }

std::vector<int> all_levels() {
  std::vector<int> levels(level_count);
  std::iota(levels.begin(), levels.end(), 1);
  return levels;
}

class EveryLegacyLevel : public testing::TestWithParam<int> {};

// The test rider does no flips, so the total is the level's score and the time bonus, and half of it is paid.
TEST_P(EveryLegacyLevel, IsRiddenToItsEndScreenWhichPaysHalfTheTotal) {
  const int level = GetParam();
  const Outcome outcome =
      play(fmt::format(R"(set int Cash {}
                                              until scene LEVEL{}
                                              ride trace
                                              until scene {}
                                              wait 1
                                              expect stored Cash = {}
                                              expect stored LevelsUnlocked = {})",
                       cash_before, level, level == level_count ? "Gamewin" : "NewLevelComplete",
                       cash_before + (level_score(level) + time_bonus) / 2, std::min(level + 1, level_count)),
           fmt::format("--scene 'legacy_level?n={}'", level));
  EXPECT_EQ(outcome.status, 0) << outcome.tail();
}

INSTANTIATE_TEST_SUITE_P(All, EveryLegacyLevel, testing::ValuesIn(all_levels()),
                         [](const auto& test) { return fmt::format("level{}", test.param); });

}  // namespace
}  // namespace game
