/*
 * Runs whole races through the menus, with the same tests for each of three worlds, and reads the
 * result from the winner text, the prize and the ride's output. Each test hands race() the part of
 * the script that follows the arrival in Game_Main.
 */
#include "support/game_test.hpp"
#include "support/programs.hpp"

namespace game {
namespace {

/// By world. Only a win shows the prize.
class RaceTrack : public testing::TestWithParam<int> {
 protected:
  static std::string race(std::string_view script) {
    const Outcome outcome = play(fmt::format(R"(until scene MENU_KORVANE
                                                wait 1
                                                tap call Menu_Korvane.OpenWorldSelection(true)
                                                wait 1.5
                                                tap call SelectMultiPlayerWorld.SelectWorld({})
                                                until scene Game_Main
                                                {})",
                                             GetParam(), script));
    // A lost race needs status 0 too, since each script states the ending it expects.
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    return outcome.output;
  }
};

TEST_P(RaceTrack, ACleanRideWins) {
  for (const char* rider : {"ride", "ride late 0.15"}) {
    EXPECT_THAT(race(fmt::format("{}\nuntil text Winner\nexpect object Prize", rider)), HasSubstr("ride: finished"));
  }
}

// The gate falls after 4 s, so the win above is by less than a second.
TEST_P(RaceTrack, WaitingFiveSecondsLoses) { race("wait 5\nride\nuntil text Winner\nexpect no object Prize"); }

TEST_P(RaceTrack, TheOpponentFinishesUnaidedWithoutACrash) {
  // Nobody rides here, so the opponent has to end the race alone, and a reset in the output would
  // betray a crash.
  EXPECT_THAT(race("wait 30\nuntil text Winner\nexpect no object Prize"), Not(HasSubstr("Reset Oppenent")));
}

INSTANTIATE_TEST_SUITE_P(Worlds, RaceTrack, testing::Values(3, 4, 5));

}  // namespace
}  // namespace game
