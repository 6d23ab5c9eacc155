/*
 * Rides the prototype bike on its own ground with keys and fingers, and checks its drive, gears,
 * crash, resets and sound. The fixture's start() must run before bike() or body() is used, because
 * both look the bike up in the loaded scene; the scene reset test enters a named scene instead.
 * Input is fed as raw keys or touches, time is advanced, and the results are read from the bike's
 * public fields and its rigid body.
 */
#include "game/riding/prototype/bike_sound.hpp"
#include "game/riding/prototype/pro_bike.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

class TestBike : public GameTest {
 protected:
  void start() {
    load(R"(<use template="prototype/ground"/>)");
    // Its angular drag is high, so it takes a while to settle on both wheels.
    wait(3);
  }
  static Pro_Bike& bike() { return the<Pro_Bike>(); }
  static Body3D& body() { return *bike().thisRigidBody; }
  // The zone's world position is projected through the UI camera, which gives the screen point
  // where a finger has to land to hit it.
  static Vec2 centre_of(std::string_view zone) {
    return Vec2{object("UICamera").get<Camera>()->world_to_screen(object(zone).position())};
  }
  /// Game frames are 1/60 s and physics steps 1/50 s.
  void steps(int count) { frames(count * 6 / 5); }
};

TEST_F(TestBike, RestsOnItsWheelsAndRidesOnTheThrottleKey) {
  start();
  EXPECT_NEAR(body().velocity().x, 0, 0.2f);
  EXPECT_TRUE(bike().coll_rearWheel->is_grounded());
  const float rest = body().object().position().y;

  input::feed::key(Key::up, true);
  wait(3);
  EXPECT_GT(body().velocity().x, 8) << "along the track, which is the bike's own z";
  EXPECT_NEAR(body().object().position().z, 0, 1e-3f);
  EXPECT_NEAR(body().object().position().y, rest, 0.1f);
  EXPECT_NEAR(bike().bikeSpeed, glm::length(body().velocity()) * 3.6f, 0.1f);
  EXPECT_GT(bike().CurrentGear, 0) << "it has shifted up";
  EXPECT_LE(bike().EngineRPM, bike().MaxEngineRPM);

  input::feed::key(Key::up, false);
  input::feed::key(Key::down, true);
  wait(4);
  EXPECT_LT(body().velocity().x, 0) << "braking turns into reversing";
}

TEST_F(TestBike, AFingerOnAZoneRampsItsInputAndLiftingEveryFingerClearsAllAtOnce) {
  start();
  input::feed::press(1, centre_of("ForwardInput"));
  input::feed::press(2, centre_of("LeftLean"));
  frames();
  // Five steps are 6 frames, or 0.1 s. An input that grows by 0.1 a step is then at 0.5, and the
  // tolerance allows for one step more or less.
  steps(5);
  EXPECT_NEAR(bike()._vertical, 0.5f, 0.11f);
  // By now 14 frames have passed since the press, more than eleven physics steps, so both inputs
  // have reached their limits.
  steps(6);
  EXPECT_FLOAT_EQ(bike()._vertical, 1);
  EXPECT_FLOAT_EQ(bike()._horizontal, -1);
  EXPECT_FLOAT_EQ(bike().bodyforce, -1500);

  input::feed::release(2);
  input::feed::move(1, {640, 360});
  steps(3);
  EXPECT_FLOAT_EQ(bike()._vertical, 1) << "a finger off the zones changes nothing";
  EXPECT_FLOAT_EQ(bike()._horizontal, -1);
  input::feed::release(1);
  // This is 2 frames, time for one physics step at least. A gradual fall from 1 could not reach 0
  // so soon, so the exact zeros show an immediate clear.
  steps(2);
  EXPECT_EQ(bike()._vertical, 0);
  EXPECT_EQ(bike()._horizontal, 0);
}

TEST_F(TestBike, InTheAirItAddsNoDriveButTheRearWheelTakesTheThrottle) {
  start();
  // With the ground gone the bike falls, and neither wheel has anything to push against.
  object("Ground").hide();
  input::feed::key(Key::up, true);
  wait(0.5f);
  EXPECT_NEAR(body().velocity().x, 0, 0.2f) << "the throttle would have added 13";
  EXPECT_FLOAT_EQ(bike().coll_rearWheel->motor_torque, 500);
  EXPECT_TRUE(bike().isFrontWheelInAir);
}

TEST_F(TestBike, AHeadFirstLandingStopsTheBikeAndOffersTheReset) {
  start();
  input::feed::key(Key::up, true);
  wait(2);
  input::feed::key(Key::left, true);
  // The limit of 600 frames, ten seconds, keeps a bike that never crashes from hanging the test;
  // the next check then fails instead.
  for (int frame = 0; frame < 600 && bike().enabled(); ++frame) frames();
  EXPECT_FALSE(bike().enabled());
  EXPECT_TRUE(object("Crashed").is_active());
  EXPECT_THAT(debug_lines, Contains(HasSubstr("head hittedGround")));

  bike().ResetBike();
  EXPECT_NEAR(angle_between(body().object().rotation(), turn_about(y_axis, 90)), 0, 1) << "facing on, not back";
  // Read before a frame passes, since gravity would give the body some speed again.
  EXPECT_EQ(body().velocity(), Vec3{});
  frames(3);
  EXPECT_FALSE(bike().enabled()) << "righting it does not bring back the drive";
  EXPECT_THAT(debug_lines, Contains("bike got reset"));
}

TEST_F(TestBike, ResetSceneStartsTheSceneAgainWithoutAnEditor) {
  // The scene needs a name, so that the reset has something to load again.
  add_scene("Bikes", R"(<use template="prototype/ground"/>)");
  enter("Bikes");
  wait(0.5f);
  input::feed::key(Key::up, true);
  wait(2);
  input::feed::key(Key::up, false);
  // The bike must first be well away from the start, or its return to 0 would prove nothing.
  ASSERT_GT(body().object().position().x, 5);
  bike().ResetScene();
  frames(2);
  EXPECT_NEAR(body().object().position().x, 0, 0.1f);
}

TEST_F(TestBike, ShowsItsSpeedToATenthWithHalvesToTheEvenTenth) {
  // 12.25 is an exact half and goes down to the even 12.2, where rounding halves up would give
  // 12.3. 12.35 goes up to 12.4.
  for (const auto& [kmh, shown] : {std::pair{12.25f, 12.2f}, {12.35f, 12.4f}, {0.04f, 0.f}, {30.f, 30.f}}) {
    EXPECT_FLOAT_EQ(Pro_Bike::to_tenths(kmh), shown) << kmh;
  }
}

TEST_F(TestBike, PlaysAGearChangeOnceInTheFrameAfterTheShift) {
  start();
  auto& sound = the<BikeSound>();
  input::feed::key(Key::up, true);
  int changes = 0;
  for (int frame = 0; frame < 180; ++frame) {
    const int gear = bike().CurrentGear;
    frames();
    if (bike().CurrentGear != gear) ++changes;
    EXPECT_EQ(sound.lastGear, bike().CurrentGear) << "the sound has caught up by the frame's end";
  }
  // Without a single shift the comparisons in the loop would say little, so at least one is
  // required.
  EXPECT_GT(changes, 0);
}

}  // namespace
}  // namespace game
