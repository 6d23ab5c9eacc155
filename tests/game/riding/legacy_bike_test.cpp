/*
 * Tests the older bike, which is simulated in three dimensions, with its touch buttons, controls
 * help, flip scores and crash, and the wheel meshes that follow ray wheels. The scene comes from a
 * shared ground template, to which a test may add objects. Much of the bike's state is static and
 * outlives a scene, so a new bike must reset it, which one test checks directly. Input and poses
 * take effect when frames are run.
 */
#include "game/level_play/legacy/level_target.hpp"
#include "game/riding/follow_camera.hpp"
#include "game/riding/legacy/bike_triggers.hpp"
#include "game/riding/legacy/motorcycle.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using M = Motorcycle_Controller;

class LegacyBike : public GameTest {
 protected:
  void start(std::string_view more_objects = "") {
    load(fmt::format(R"(<use template="riding/legacy_ground"/>{})", more_objects));
    wait(1);
  }
  static M& bike() { return the<M>(); }
  static Object& body() { return bike().body->object(); }
  static Vec2 centre_of(std::string_view button) { return object(button).get<ScreenTexture>()->screen_rect().centre(); }
  static void hold(Key key, bool down = true) { input::feed::key(key, down); }
  /// Holds the body high up at that angle, as a flip would pass through it.
  void turn_to(float degrees) {
    // A kinematic body is not moved by gravity or springs, so it keeps exactly the given angle
    // while the controller reads it.
    bike().body->set_kinematic(true);
    body().set_pose({{0, 30, 0}, turn_about(z_axis, degrees)});
    frames();
  }
};

TEST_F(LegacyBike, RestsOnItsWheelsAndReachesSpeedOnTheThrottleKey) {
  start();
  wait(2);
  EXPECT_NEAR(body().position().y, 0.45f, 0.1f) << "it sits a little into its springs";
  EXPECT_NEAR(bike().body->velocity().x, 0, 0.3f);
  EXPECT_TRUE(M::onGround);

  hold(Key::up);
  wait(3);
  EXPECT_TRUE(bike().accelerate);
  EXPECT_GT(bike().body->velocity().x, 10);
  EXPECT_NEAR(angle_of(Vec2{body().right()}), 0, 10);
  // The bike must keep to its plane, although nothing in a three-dimensional simulation holds it
  // there by itself.
  EXPECT_NEAR(body().position().z, 0, 1e-3f);

  hold(Key::up, false);
  hold(Key::down);
  wait(4);
  EXPECT_LT(bike().body->velocity().x, 3.5f);
  // The brake brings the bike nearly to rest but must not drive it backwards.
  EXPECT_GE(bike().body->velocity().x, -0.5f);
}

TEST_F(LegacyBike, ReadsFingersOnItsButtonsButNotOneThatLifts) {
  start();
  // Two different finger numbers, so that one can lift while the other goes on holding.
  input::feed::press(3, centre_of("Brake"));
  input::feed::press(4, centre_of("Left"));
  frames(2);
  EXPECT_TRUE(bike().brake);
  EXPECT_TRUE(bike().left);
  EXPECT_FALSE(bike().accelerate);

  input::feed::release(3);
  frames();
  EXPECT_FALSE(bike().brake) << "a finger that lifts in this frame holds nothing";
  EXPECT_TRUE(bike().left);
}

TEST_F(LegacyBike, AdvancesTheControlsHelpOnlyFromTheStepShown) {
  start();
  // The help's steps come in the order throttle, brake, lean forward, lean back.
  for (const auto& [button, step] :
       {std::pair{"Brake", 0}, {"Accel", 1}, {"Left", 1}, {"Brake", 2}, {"Right", 3}, {"Left", 4}, {"Accel", 4}}) {
    input::feed::press(5, centre_of(button));
    frames(2);
    input::feed::release(5);
    frames(2);
    EXPECT_EQ(Leveltarget::count, step) << button;
  }
}

TEST_F(LegacyBike, ScoresAFlipOnlyOnceForEachArming) {
  start();
  const std::pair<std::vector<float>, int> rolls[] = {
      {{200, 215, 330}, 100}, {{200, 215, 20}, 150}, {{200, 330}, 0}, {{215, 330, 20}, 100}};
  for (const auto& [angles, award] : rolls) {
    // A crash would end the controls, and later rolls would then fail for the wrong reason.
    ASSERT_TRUE(M::isControllable);
    const int before = M::score;
    for (const float angle : angles) turn_to(angle);
    EXPECT_EQ(M::score - before, award) << angles.back();
    turn_to(100);
  }
}

TEST_F(LegacyBike, ACrashLetsTheRiderFallOnceAndEndsTheControls) {
  start();
  hold(Key::up);
  wait(1);
  M::crash = true;
  frames();
  EXPECT_TRUE(M::crashed);
  EXPECT_FALSE(M::isControllable);
  for (const char* limb : {"HandR", "HandL", "FootR", "FootL"}) EXPECT_FALSE(object(limb).get<HingeJoint3D>()) << limb;
  // The rider may collide with the bike only after he has been let go; until then the two layers
  // pass through each other.
  EXPECT_TRUE(physics::layers_meet(legacy_layers::motorcycle, legacy_layers::ragdoll));
  EXPECT_EQ(SmoothFollowCs::mee->player.get(), bike().hips.get());

  // The throttle key is still held from before the crash, so a bike that obeyed it would not slow
  // down.
  const float speed = bike().body->velocity().x;
  wait(1);
  EXPECT_LT(bike().body->velocity().x, speed) << "the throttle does nothing once he is down";
}

TEST_F(LegacyBike, TheNextBikeStartsApartFromItsRiderAndScoresFromNothing) {
  start();
  M::crash = true;
  // Both static fields are left dirty on purpose for the next scene, and so is the layer rule that
  // the crash changes.
  M::score = 250;
  frames();
  load(R"(<use template="riding/legacy_ground"/>)");
  frames();
  EXPECT_FALSE(M::crash || M::crashed);
  EXPECT_TRUE(M::isControllable);
  EXPECT_EQ(M::score, 0);
  EXPECT_FALSE(physics::layers_meet(legacy_layers::motorcycle, legacy_layers::ragdoll));
}

TEST_F(LegacyBike, KnowsTheGroundByItsTag) {
  // The plate's top is at -0.3 + 0.4 = 0.1. The bike stands on it, so it is not in the air, yet
  // without the tag this does not count as ground.
  start(R"(<object name="Plate" at="0 -0.3"><BoxCollider3D size="6 0.8 6"/></object>)");
  wait(1);
  EXPECT_FALSE(M::onGround) << "the rear wheel stands on untagged steel";
  EXPECT_FALSE(bike().inAir);
}

TEST_F(GameTest, AWheelMeshSitsOnTheGroundUnderItsRayWheelOrHangsBelowIt) {
  load(R"(<object name="Cart" at="0 1"><Body3D mass="40" freeze_rotation="x, y, z"/><BoxCollider3D size="1 0.2 1"/>
            <object name="Axle" at="0 -0.1"><WheelCollider3D radius="0.4" suspension_distance="0.5" spring="3000" damper="400"/></object>
          </object>
          <object name="Tyre"><wheelalignment corresponding="Axle"/></object>
          <object name="Ground" at="0 -0.5"><BoxCollider3D size="20 1 20"/></object>)");
  wait(2);
  const float axle = object("Axle").position().y;
  // The axle starts at 1 - 0.1 = 0.9, which is the radius 0.4 plus the full travel 0.5, so the
  // wheel just touches the ground before the spring gives.
  EXPECT_LT(axle, 0.9f) << "the spring gives a little";
  EXPECT_THAT(object("Tyre").position(), IsAt(0, 0.4f, 0, 0.01f));
  EXPECT_FALSE(wheelalignment::isair);

  object("Ground").hide();
  frames(2);
  EXPECT_TRUE(wheelalignment::isair);
  // Without ground the mesh hangs at the full suspension distance of 0.5 below the axle. It is
  // compared with the axle's present height because the cart is falling.
  EXPECT_NEAR(object("Tyre").position().y, object("Axle").position().y - 0.5f, 0.01f);
}

}  // namespace
}  // namespace game
