/*
 * Rides the bike through the physics simulation and checks speeds, landings, crashes, stunts, the
 * choice of bike and clothes, and the camera. A test calls start to build the ride, then often
 * launch to put the bike at a given place, tilt and velocity, and lets time run before it reads
 * the result. Crashes are awaited rather than timed, because what follows them is measured from
 * that moment. Static fields and stored settings have to be set before start when the ride reads
 * them while it is built.
 */
#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/main_menu.hpp"
#include "game/riding/bike_spawner.hpp"
#include "game/riding/follow_camera.hpp"
#include "game/riding/rider.hpp"
#include "ride_test.hpp"

namespace game {
namespace {

using Bike = RideTest;

TEST_F(Bike, StandsStillThenReachesItsTopSpeedOnBothWheelsAndReverses) {
  start();
  wait(5);
  EXPECT_THAT(bike().object().position(), IsAt(0, 0.45f, 0, 0.05f));

  hold(Key::up);
  wait(1.5f);
  // The bike must gather speed gradually: it is still below 15 here and at its top speed four
  // seconds later.
  EXPECT_LT(bike().body->velocity().x, 15);
  wait(4);
  EXPECT_NEAR(bike().body->velocity().x, RBike::top_speed, 0.3f);
  EXPECT_NEAR(angle(), 0, 3);

  // The throttle is let go first, since only one control acts at a time.
  hold(Key::up, false);
  BikeControllers::Instance->ReverseOn();
  wait(8);
  EXPECT_NEAR(bike().body->velocity().x, -15, 0.3f);
}

TEST_F(Bike, OnlyOneControlActsAndTheOtherKeepsItsValueUntilAllAreUp) {
  start();
  // High in the air no wheel touches the ground, so the spin comes from leaning alone.
  launch(bike(), {0, 50}, 0, {});
  hold(Key::right);
  wait(0.1f);
  hold(Key::up);
  wait(0.5f);
  EXPECT_EQ(bike()._vertical, 1);
  // The lean had grown to about 0.5 when the throttle went down. It neither grows on nor falls
  // back while both keys are held, and it still turns the bike at that share of lean_spin.
  EXPECT_NEAR(bike()._horizontal, 0.5f, 0.11f);
  EXPECT_NEAR(bike().body->spin(), -RBike::lean_spin * bike()._horizontal, 3);
  EXPECT_EQ(CharController::obj->anim->integer("CharPoseNo"), CharController::forward);

  input::feed::release_all();
  frames(2);
  // Both values are cleared only once no control is held at all.
  EXPECT_EQ(bike()._vertical, 0);
  EXPECT_EQ(bike()._horizontal, 0);
}

TEST_F(Bike, RidesAwayFromCrookedAndHardLandingsOnItsSprings) {
  start();
  hold(Key::up);
  // The throttle stays down through all eight landings, and each launch sets place, tilt and speed
  // anew, so no landing depends on the one before.
  for (const float tilt : {-25.f, 0.f, 25.f, 50.f}) {
    for (const float fall : {5.f, 22.f}) {
      SCOPED_TRACE(fmt::format("{} degrees, falling at {}", tilt, fall));
      launch(bike(), {0, 2}, tilt, {17, -fall});
      float lowest_body = infinity, lowest_wheel = infinity;
      for (int frame = 0; frame < 150; ++frame) {
        frames();
        lowest_body = std::min(lowest_body, bike().object().position().y);
        lowest_wheel = std::min({lowest_wheel, bike().frontwheel->position().y, bike().backwheel->position().y});
      }
      ASSERT_EQ(bike().holded, RBike::riding);
      // At rest the body is at 0.45, so a lowest point under 0.38 shows that the springs gave way.
      // The bound on the wheels shows that they did not sink into the ground while doing so.
      EXPECT_LT(lowest_body, 0.38f);
      EXPECT_GT(lowest_wheel, 0.33f);
      EXPECT_NEAR(angle(), 0, 3);
      EXPECT_GT(bike().body->velocity().x, 16);
    }
  }
}

TEST_F(Bike, LandingOnTheHeadThrowsTheRiderInSlowMotionAndFailsLater) {
  start();
  // Turned right over, the bike meets the ground with the rider's head first.
  launch(bike(), {0, 4}, 180, {12, -12});
  wait_for_crash();
  EXPECT_EQ(game_time::scale(), 0.3f);
  EXPECT_TRUE(Menu_Korvane::goingtoFail);
  // The camera leaves the bike and follows the rider's hips from the moment of the crash.
  EXPECT_EQ(SmoothFollowCs::mee->player, bike().Hipp);
  const float crashed_at = bike().Hipp->position().x;

  wait(2.5f);
  EXPECT_EQ(game_time::scale(), 1);
  EXPECT_EQ(fails.count, 0);
  // The throttle is pressed after the fall to show that it changes nothing: the failure is still
  // counted once.
  hold(Key::up);
  wait(3);
  EXPECT_EQ(fails.count, 1);
  EXPECT_EQ(bike().holded, RBike::failed);
  // Rider and bike are separate bodies by now. Each must slide on by more than 2 and end near the
  // ground, neither hanging in the air nor fallen through it.
  for (const Ref<Object>& fallen : {bike().Hipp, bike().bike3d_col}) {
    EXPECT_GT(fallen->position().x, crashed_at + 2) << fallen->name();
    EXPECT_NEAR(fallen->position().y, 0.6f, 0.6f) << fallen->name();
  }
  // Hips and helmet stay close together, so the fallen rider has not come apart.
  EXPECT_LT(glm::distance(bike().Hipp->position(), bike().anim_helmet->object().position()), 0.8f);
}

TEST_F(Bike, WaterThrowsTheRiderWithoutSlowMotionOrEvent) {
  // The water lies ahead at x 10, from 8 to 12, so the bike rides into it under throttle.
  start(R"(<object name="waterTrigger" layer="2" at="10 1"><BoxCollider2D size="4" trigger="true"/></object>)");
  hold(Key::up);
  wait_for_crash();
  EXPECT_EQ(game_time::scale(), 1);
  wait(4);
  EXPECT_EQ(fails.count, 0);
}

TEST_F(Bike, TheFrontWheelOnWheelieGroundCrashesButInARaceOnlyLosesTheRider) {
  const auto ride_onto_it = [&] {
    // The plate's top is at -0.1 + 0.12 = 0.02, low enough to be rolled onto, and it begins at x
    // 10.
    start(R"(<object tag="Wheely" at="12 -0.1"><BoxCollider2D size="4 0.24"/></object>)");
    hold(Key::up);
    wait_for_crash();
    hold(Key::up, false);
    // In both modes the rider is separated from the bike; what differs is what happens to the bike
    // itself.
    EXPECT_EQ(bike().PhChar->parent(), nullptr);
  };
  Menu_Korvane::IsMultiPlayer = true;
  ride_onto_it();
  // In a race the bike goes on as a moving body and no failure is counted, whereas alone it is
  // frozen and the level fails.
  EXPECT_FALSE(bike().body->is_kinematic());
  EXPECT_EQ(fails.count, 0);

  Menu_Korvane::IsMultiPlayer = false;
  ride_onto_it();
  EXPECT_TRUE(bike().body->is_kinematic());
  EXPECT_GT(fails.count, 0);
}

TEST_F(Bike, ABoosterPushesOnceAtATimeAndABouncePadThrows) {
  start();
  bike().SetBoosterForce();
  wait(0.1f);
  // This second push comes while the first is still at work and must be ignored, so the speed
  // below is that of a single one.
  bike().SetBoosterForce();
  wait(0.9f);
  EXPECT_NEAR(bike().body->velocity().x, 10.5f, 1);
  wait(2.5f);
  EXPECT_FALSE(bike().Isbooster);

  bike().start(bike().Addangularforce());
  wait(0.8f);
  EXPECT_GT(bike().object().position().y, 3);
  // Normal time shows that the throw was not taken for a crash.
  EXPECT_EQ(game_time::scale(), 1);
}

using Stunt = RideTest;

TEST_F(Stunt, EachOfTheNineCountsOnceAndASecondTapOnlyAdvancesTheNumber) {
  start();
  BikeUpgrade& spawner = *BikeUpgrade::Instance;
  for (int stunt = 1; stunt <= 9; ++stunt) {
    launch(bike(), {0, 50}, 0, {});
    wait(0.1f);
    spawner.ShowStunt();
    frames(3);
    EXPECT_EQ(game_time::scale(), 0.35f);
    EXPECT_TRUE(bike().StuntChar->is_active() && !bike().PhChar->is_active());
    // A tap during a stunt starts no second one, but it still moves the number on.
    spawner.ShowStunt();
    wait(2.1f);
    EXPECT_EQ(GameController::StuntDone, stunt);
    // Two taps a flight advance the number by two, wrapping after 9. It reads 3 after the first
    // flight, 9 after the fourth and 2 after the fifth, so nine flights begin with nine different
    // stunts and end back at 1.
    EXPECT_EQ(spawner.StuntNo, 2 * stunt % 9 + 1);
    EXPECT_TRUE(bike().PhChar->is_active() && !bike().StuntChar->is_active());
  }
}

TEST_F(Stunt, LandingInTheMiddleCrashesAndEarnsNothingButFlyingThroughAZoneDoesNot) {
  // The zone reaches from y 3 to 7 and the bike starts inside it. The crash must come below 1.2,
  // at the ground, and not in the zone.
  start(R"(<object tag="stunttrigger" at="0 5"><BoxCollider2D size="8 4" trigger="true"/></object>)");
  launch(bike(), {0, 6}, 0, {0, -4});
  wait(0.1f);
  BikeUpgrade::Instance->ShowStuntIcon();
  BikeUpgrade::Instance->ShowStunt();
  wait_for_crash();
  EXPECT_LT(bike().object().position().y, 1.2f);
  EXPECT_FALSE(object("StuntIcon").is_active());
  EXPECT_EQ(settings::get_string("StuntHelp", ""), "Done");
  wait(2);
  // A rider who is down can do no stunt, so this tap must not be counted either.
  BikeUpgrade::Instance->ShowStunt();
  wait(2);
  EXPECT_EQ(GameController::StuntDone, 0);
}

TEST_F(Stunt, SlowMotionEndsWithTheScene) {
  start();
  launch(bike(), {0, 50}, 0, {});
  wait(0.1f);
  bike().ShowStunt(1);
  frames(3);
  // Time scale is global and would carry over into the next ride. Starting anew in the middle of a
  // stunt, and later just after a crash, must bring it back to 1.
  start();
  EXPECT_EQ(game_time::scale(), 1);

  launch(bike(), {0, 3}, 180, {});
  wait_for_crash();
  start();
  EXPECT_EQ(game_time::scale(), 1);
}

using Spawner = RideTest;

TEST_F(Spawner, TakesTheStoredBikeAndDressesBothRidersAlike) {
  settings::set_int("CurrentCarNo", 3);
  BikeUpgrade::current_jacket = 2;
  BikeUpgrade::current_pant = 5;
  BikeUpgrade::current_helmet = 11;
  start();
  // The stored number counts from 0, so 3 is the fourth bike. A negative number, tried below,
  // gives the first.
  EXPECT_EQ(bike().object().name(), "Bike4");
  EXPECT_EQ(find_components<RBike>().size(), 1u);
  const StuntController& stand_in = *StuntController::Obj;
  for (const auto& [riding, stunting, texture] : {std::tuple{bike().anim_jacket, stand_in.anim_jacket, "Jersey/jersy2"},
                                                  {bike().anim_pant, stand_in.anim_pant, "Pants/pant5"},
                                                  {bike().anim_helmet, stand_in.anim_helmet, "Helmets/Helmet1"}}) {
    EXPECT_EQ(riding->texture, Picture::load(texture));
    EXPECT_EQ(stunting->texture, riding->texture);
  }

  settings::set_int("CurrentCarNo", -7);
  start();
  EXPECT_EQ(bike().object().name(), "Bike1");
}

TEST_F(Spawner, CountsToGoAndHidesTheText) {
  start();
  // Half a second in, each look falls in the middle of a step and not at the moment when the text
  // changes.
  wait(0.5f);
  for (const char* expected : {"1", "2", "3", "Go"}) {
    EXPECT_EQ(the<Text>("StartText").text, expected);
    wait(1);
  }
  EXPECT_FALSE(object("StartText").is_active());
}

using RideCamera = RideTest;

TEST_F(RideCamera, EasesToTheFirstViewThatIsSet) {
  load(R"(<object name="Target" at="5 1"/><object><SmoothFollowCs player="Target" distance="4"/></object>)");
  auto& camera = the<SmoothFollowCs>();
  struct Case {
    bool first, second, third, failing;
    float distance, angle;
  };
  // The flags are ranked: the first beats all others, the second beats the third, and failing
  // counts only when none is set. With no flag at all the camera keeps its own distance of 4,
  // given in the scene.
  for (const Case& view : {Case{true, false, true, true, 10, 10},
                           {false, true, true, false, 15, 10},
                           {false, false, true, false, 15, 40},
                           {false, false, false, false, 4, 20},
                           {false, false, false, true, 1, 40}}) {
    camera.Islongview = view.first;
    camera.Islongview2 = view.second;
    camera.Islongview3 = view.third;
    Menu_Korvane::goingtoFail = view.failing;
    // The camera eases towards its place, so it needs long enough to come within 0.02 of it.
    wait(16);
    const float yaw = to_radians(view.angle);
    // The camera stands behind the target at (5, 1), turned by the angle and 2 above it. For
    // distance 10 and 10 degrees that is x 5 - 1.74 = 3.26 and z -9.85.
    EXPECT_THAT(camera.object().position(),
                IsAt(5 - view.distance * std::sin(yaw), 3, -view.distance * std::cos(yaw), 0.02f));
  }

  GameController::IsresumePage = true;
  const Pose frozen = camera.object().pose();
  // The target jumps far away, so a camera that still followed would move visibly.
  object("Target").set_position({50, 0, 0});
  wait(1);
  EXPECT_EQ(camera.object().pose(), frozen);
}

TEST_F(RideCamera, LongViewsLastOnlyUnderThrottleAndTheFallenRiderStaysInView) {
  start();
  hold(Key::up);
  wait(1);
  SmoothFollowCs::mee->Islongview = true;
  wait(1);
  EXPECT_TRUE(SmoothFollowCs::mee->Islongview);
  hold(Key::up, false);
  wait(0.1f);
  EXPECT_FALSE(SmoothFollowCs::mee->Islongview);

  launch(bike(), {bike().body->position().x, 3}, 200, {15, 0});
  wait_for_crash();
  for (int frame = 0; frame < 150; ++frame) {
    frames();
    const Vec3 seen = Camera::main()->world_to_screen(bike().Hipp->position());
    // Checked in every frame, since the rider could leave the picture for a moment and be back at
    // the end. The depth keeps the camera from coming too close.
    ASSERT_TRUE(screen::rect().contains(seen) && seen.z > 6) << frame;
  }
}

// A climb shows what the bike rises into above it, a fall the landing below it.
TEST_F(RideCamera, AFlightThatClimbsLooksUpAndOneThatFallsLooksDown) {
  start();
  struct Case {
    float from, rise;       // height and speed upwards at take-off
    float lowest, highest;  // where the bike is seen a moment later, in shares of the screen's height
  };
  // Screen height is counted from the bottom. The climbing bike must be seen below the middle and
  // the falling one above it, and neither range includes the middle, so a camera that merely
  // centres the bike fails both.
  for (const Case& flight : {Case{3, 20, 0.2f, 0.45f}, Case{30, -2, 0.55f, 0.8f}}) {
    SCOPED_TRACE(flight.rise);
    launch(bike(), {bike().body->position().x, flight.from}, 0, {15, flight.rise});
    wait(0.9f);
    ASSERT_EQ(bike().holded, RBike::riding);
    const float seen_at = Camera::main()->world_to_screen(bike().object().position()).y / screen::size().y;
    EXPECT_GT(seen_at, flight.lowest);
    EXPECT_LT(seen_at, flight.highest);
  }
}

}  // namespace
}  // namespace game
