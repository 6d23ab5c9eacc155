/*
 * Runs two follow cameras in small scenes and checks where they come to rest and which way they
 * face. Each test loads a target and a camera from markup, lets game time pass until the motion
 * has died down, and then compares distances and offsets with the configured ones. Aim is measured
 * as the dot product of the camera's z axis and the unit direction to the target, where 1 means
 * dead on.
 */
#include "game/riding/legacy/cameras.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

// The older cameras that no level uses, each on a scene of its own with a target to follow.
class LegacyCameras : public GameTest {};

TEST_F(LegacyCameras, TheChaseCameraSettlesBehindTheRiderAndTurnsWithTheKeys) {
  load(R"(<object name="Rider" tag="Player" at="10 0 0" turn="0 90 0"/>
          <object name="Player1"/>
          <object name="Chase"><camfollow distance="6" heightDamping="4" rotationDamping="6"/></object>)");
  wait(6);
  const Object& chase = object("Chase");
  EXPECT_THAT(object("Player1").position(), IsAt(10, 0, 0, 0.05f)) << "the proxy has caught up with the rider";
  EXPECT_NEAR(glm::distance(Vec2{chase.position().x, chase.position().z}, Vec2{10, 0}), 6, 0.05f);
  EXPECT_NEAR(chase.position().y, camfollow::height, 0.05f);
  const Vec3 seen = glm::normalize(Vec3{10, 0, 0} - chase.position());
  EXPECT_GT(glm::dot(chase.rotation() * z_axis, seen), 0.999f) << "it looks at the rider";

  const Vec3 before = chase.position();
  // The key is released before the three-second wait, so the swing has ended and the distance has
  // settled at 6 again when it is measured.
  input::feed::key(Key::p, true);
  wait(0.5f);
  input::feed::key(Key::p, false);
  wait(3);
  EXPECT_GT(camfollow::angle, 180) << "P turns it one way";
  EXPECT_GT(glm::distance(chase.position(), before), 1) << "and it swings round the rider";
  EXPECT_NEAR(glm::distance(Vec2{chase.position().x, chase.position().z}, Vec2{10, 0}), 6, 0.1f);
}

TEST_F(LegacyCameras, TheSmoothCameraGoesToItsPlaceBesideTheTargetAndLooksAtIt) {
  load(R"(<object name="Target" at="4 2 0"/>
          <object name="Smooth" at="0 0 -20"><camera player="Target" relCameraPos="0 1 -8" relcampos="0 0 0" notInAirPos="0 0 0"/></object>)");
  wait(5);
  const Object& smooth = object("Smooth");
  // The target's 4 2 0 plus the offset 0 1 -8 gives 4 3 -8.
  EXPECT_THAT(smooth.position(), IsNear(Vec3{4, 3, -8}, 1.5f));
  const Vec3 seen = glm::normalize(Vec3{4, 2, 0} - smooth.position());
  EXPECT_GT(glm::dot(smooth.rotation() * z_axis, seen), 0.99f);
}

}  // namespace
}  // namespace game
