/*
 * Rides the course scene in the driver program and judges the rider by the printed output alone.
 */
#include "support/game_test.hpp"
#include "support/programs.hpp"

namespace game {
namespace {

using testing::AllOf;

std::string ride(std::string_view script) { return play(script, "--scene riding/course").output; }

TEST(TestRider, MastersTheCourseAlsoWhenLate) {
  for (const char* late : {"0", "0.15"}) {
    const std::string output =
        ride(fmt::format("ride late {0} to 52\nexpect object StuntChar\nride late {0} to 280", late));
    EXPECT_THAT(output, AllOf(HasSubstr("ride: reached"), Not(HasSubstr("error")), Not(HasSubstr("crashed"))));
  }
}

TEST(TestRider, WithThrottleAloneCrashesOnTheWheelieGroundAndSaysWhere) {
  // The number is matched only by its beginning, so "ended at 16.4" passes as well as "ended at
  // 16".
  EXPECT_THAT(ride("ride throttle trace"),
              AllOf(HasSubstr("jump: from"), HasSubstr("log: the ride ended at 16"), HasSubstr("ride: crashed")));
}

}  // namespace
}  // namespace game
