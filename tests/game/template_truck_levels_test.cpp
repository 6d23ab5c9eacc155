#include <array>
#include <numeric>

#include "support/game_test.hpp"
#include "support/programs.hpp"

namespace game {
namespace {

constexpr int level_count = 15, pass_reward = 200;

/// Which levels ask for more than the gas: easing off before a narrow landing or a keg, slowing for a low can, or
/// spinning the truck level in the air. The first three are won on the gas alone.
constexpr std::array<bool, level_count> needs_skill{false, false, false, true, true, true, true, true,
                                                    true,  true,  true,  true, true, true, true};

std::vector<int> all_levels() {
  std::vector<int> levels(level_count);
  std::iota(levels.begin(), levels.end(), 0);
  return levels;
}

std::string ride_level(int level, std::string_view ride) {
  return fmt::format("set int CurrentLevelNo {}\nset int Life 1\n{}\n", level, ride);
}

class EveryTruckLevel : public testing::TestWithParam<int> {};

// The pass opens the next level at once and pays two seconds later.
TEST_P(EveryTruckLevel, IsDrivenToItsFinishWhichOpensTheNextAndPays) {
  const int level = GetParam();
  EXPECT_PLAYS(ride_level(level, "ride trace") + fmt::format(R"(until log Level Pass Called
                                                                wait 2.5
                                                                expect stored TruckLevelsUnlocked = {}
                                                                expect stored Coins = {})",
                                                             level + 1, pass_reward),
               "--scene Gameplay");
}

// Holding the gas and nothing else wins the easy levels and loses every later one, which leaves the next locked.
TEST_P(EveryTruckLevel, IsWonOnTheGasAloneOnlyWhileItIsEasy) {
  const int level = GetParam();
  const Outcome outcome =
      play(ride_level(level, "ride throttle\nwait 2.5\nget TruckLevelsUnlocked"), "--scene Gameplay");
  ASSERT_EQ(outcome.status, 0) << outcome.tail();
  const bool is_easy = !needs_skill[level];
  EXPECT_EQ(outcome.output.find("ride: finished") != std::string::npos, is_easy) << outcome.tail();
  EXPECT_EQ(outcome.output.find(fmt::format("get: TruckLevelsUnlocked = {}", level + 1)) != std::string::npos, is_easy)
      << outcome.tail();
}

INSTANTIATE_TEST_SUITE_P(All, EveryTruckLevel, testing::ValuesIn(all_levels()),
                         [](const auto& test) { return fmt::format("level{}", test.param); });

}  // namespace
}  // namespace game
