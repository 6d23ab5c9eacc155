/*
 * Checks the pieces of track that fall, blow apart, push or spring back when something touches
 * them. The tests build small scenes, bring in a wheel or a stranger by contact or through a
 * trigger, and look at bodies, velocities and the number of live effects on either side of each
 * delay. Velocity bounds allow for gravity, so that only a real push can meet them.
 */
#include "game/level_play/legacy_track/falling_pieces.hpp"
#include "game/level_play/legacy_track_test.hpp"

namespace game {
namespace {

class FallingPieces : public LegacyTrackTest {
 protected:
  // Counts the active objects of this name in the whole scene, so an effect that has been
  // destroyed or switched off no longer counts.
  static int copies_of(std::string_view name) {
    int count = 0;
    SceneTree::root().walk([&](Object& each) { count += each.name() == name; }, Search::active);
    return count;
  }
};

TEST_F(FallingPieces, AGroupFallsAfterAWheelByNameAndEachContactPushesItAgain) {
  load(R"(<object name="Piece"><BoxCollider3D/><fallingObjectTrigger objtoFall="Group" forceVals="30 0 -20"/></object>
          <object name="Group" at="0 -20">
            <object name="Loose"><BoxCollider3D/></object>
            <object name="Held" at="5 0"><Body3D kinematic="true"/><BoxCollider3D/></object></object>)");
  // Taken before the fall, so that its address can show later that the same body is still there
  // and was not replaced.
  const Body3D& held = the<Body3D>("Held");
  // Carries the front wheel's tag under another name. The full second of waiting outlasts the
  // delay before a fall.
  touch({"Frontwheel", legacy_bike::front_wheel_tag}, "Piece");
  wait(1);
  EXPECT_EQ(object("Loose").get<Body3D>(), nullptr) << "by its tag alone";

  touch(rear, "Piece");
  wait(0.25f);
  EXPECT_EQ(object("Loose").get<Body3D>(), nullptr);
  wait(0.3f);
  ASSERT_NE(object("Loose").get<Body3D>(), nullptr);
  EXPECT_EQ(object("Held").get<Body3D>(), &held) << "one that had a body keeps it";
  const float drawn = the<fallingObjectTrigger>().randomForce;
  EXPECT_TRUE(-600 <= drawn && drawn <= -200) << drawn;
  const Vec3 pushed = the<Body3D>("Loose").velocity();
  // The signs follow forceVals: x is pushed by 30, z by -20, and the downward part comes from the
  // random force and gravity.
  EXPECT_LT(pushed.y, -2);
  EXPECT_GT(pushed.x, 0);
  EXPECT_LT(pushed.z, 0);
  EXPECT_GT(std::abs(the<Body3D>("Loose").spin().y), 1);

  the<fallingObjectTrigger>().start_fall();
  const float before = the<Body3D>("Loose").velocity().y;
  wait(0.5f);
  // Gravity alone adds about 4.9 downward in half a second; the further 5 can only come from the
  // second push.
  EXPECT_LT(the<Body3D>("Loose").velocity().y, before - 5 - 9.81f * 0.5f) << "pushed a second time";
}

TEST_F(FallingPieces, AGroupBlowsApartAfterTheFrontWheelOrSpace) {
  load(
      R"(<object name="Zone"><BoxCollider3D trigger="true"/><enablerigids blastobj="Crates" blasteffect="FireExplosion"/></object>
          <object name="Crates" at="0 -20">
            <object name="Left" at="-1 0"><BoxCollider3D enabled="false"/></object>
            <object name="Right" at="1 0"><BoxCollider3D enabled="false"/></object></object>)");
  pass_into(rear, "Zone");
  wait(1.5f);
  EXPECT_EQ(object("Left").get<Body3D>(), nullptr);

  pass_into(front, "Zone");
  // The blast is due about a second after the entry, so nothing has happened yet here, and the
  // next 0.15 s bring it.
  wait(0.8f);
  EXPECT_EQ(object("Left").get<Body3D>(), nullptr);
  wait(0.15f);
  // One effect for each crate.
  EXPECT_EQ(copies_of("FireExplosion"), 2);
  for (const char* crate : {"Left", "Right"}) {
    ASSERT_NE(object(crate).get<Body3D>(), nullptr);
    EXPECT_FLOAT_EQ(the<Body3D>(crate).mass(), 0.1f);
    EXPECT_TRUE(the<BoxCollider3D>(crate).enabled());
    EXPECT_GT(the<Body3D>(crate).velocity().y, 5) << crate;
  }
  // Left stands at -1 and Right at 1, so a blast from between them drives them apart.
  EXPECT_LT(the<Body3D>("Left").velocity().x, the<Body3D>("Right").velocity().x);
  wait(1);
  EXPECT_EQ(copies_of("FireExplosion"), 0);

  const float rising = the<Body3D>("Left").velocity().y;
  tap(Key::space);
  wait(1.05f);
  // Free fall for 1.05 s would cost about 10.3 of upward speed. The bound allows a loss of only
  // about 5.8, which takes a new blast.
  EXPECT_GT(the<Body3D>("Left").velocity().y, rising - 9.81f * 1.1f + 5) << "blown again";
}

TEST_F(FallingPieces, ABridgeFallsBehindTheRearWheelAndStandsAgain6point4sAfterEachExit) {
  load(R"(<object name="Bridge" at="0 0 0" turn="0 0 4"><Body3D kinematic="true" gravity="false"/><BoxCollider3D/>
            <Bridge effect="Mark" Blast="FireExplosion"/></object>
          <object name="Mark" at="2 1"/><object name="Floor" at="0 -8"><BoxCollider3D size="40 1 40"/></object>)");
  EXPECT_FALSE(object("Mark").is_active());
  touch(front, "Bridge");
  wait(1);
  EXPECT_THAT(object("Bridge").position(), IsAt(0, 0));

  touch(rear, "Bridge");
  const double first = game_time::now();
  EXPECT_EQ(copies_of("FireExplosion"), 1);
  // The effect appears where Mark stands, although Mark itself is inactive.
  EXPECT_THAT(
      Ref { find_object("FireExplosion") } -> position(), IsAt(2, 1));
  wait(0.5f);
  EXPECT_LT(object("Bridge").position().y, -0.5f);
  wait(1);
  EXPECT_EQ(copies_of("FireExplosion"), 0);

  // The second wheel meets it where it has fallen to.
  Object& wheel = this->wheel(rear, object("Bridge").position() + y_axis * 0.9f);
  wait(0.5f);
  take_away(wheel);
  // Each return is counted from the moment a wheel leaves, so the time is taken right after the
  // wheel is removed.
  const double second = game_time::now();

  wait_until(first + 6.3);
  EXPECT_LT(object("Bridge").position().y, -5);
  wait_until(first + 6.45);
  EXPECT_THAT(object("Bridge").position(), IsAt(0, 0));
  EXPECT_NEAR(angle("Bridge", Axis::z), 4, 0.01f);
  EXPECT_TRUE(the<Body3D>("Bridge").is_kinematic());
  EXPECT_FALSE(the<Body3D>("Bridge").uses_gravity());
  // The bridge already stands at its place after the first return, so a second one would not show.
  // Moved up to 3 by hand, it stays there until the second return, about 2 s after the first,
  // brings it down.
  object("Bridge").set_position({0, 3, 0});
  wait_until(second + 6.35);
  EXPECT_THAT(object("Bridge").position(), IsAt(0, 3));
  wait_until(second + 6.45);
  EXPECT_THAT(object("Bridge").position(), IsAt(0, 0)) << "put back after the second exit too";
}

TEST_F(FallingPieces, AJumpPadPushesWhatLandedFor3sFromItsFirstLanding) {
  load(R"(<object name="Pad"><BoxCollider3D/><Bikejump/></object>)");
  Object& ball = land(stranger, "Pad");
  EXPECT_THAT(debug_lines, Contains("force"));
  EXPECT_EQ(the<Bikejump>().obj.get(), &ball);
  EXPECT_TRUE(the<Bikejump>().isjump);
  wait(0.5f);
  EXPECT_GT(ball.position().y, 5);

  // Brought back after 2 s, it lands again, but the first landing's time runs out first.
  wait(1.4f);
  ball.set_position({0, 0.85f, 0});
  ball.require<Body3D>().set_velocity({0, -3, 0});
  frames(6);
  // This is a reading of the game clock, not a span. If the second landing had started the 3 s
  // anew, isjump would still be true now.
  wait_until(3 + 0.1);
  EXPECT_FALSE(the<Bikejump>().isjump);
}

TEST_F(FallingPieces, AJumpPadLeavesABodilessThingAlone) {
  load(R"(<object name="Pad"><BoxCollider3D/><Bikejump/></object>
          <object name="Post" at="0 0.95"><BoxCollider3D size="0.4"/></object>
          <object name="Post2" at="0 -0.95"><Body3D kinematic="true"/><BoxCollider3D size="0.4"/></object>)");
  // Set by hand to put the pad in the middle of a push whose target has no body to push.
  the<Bikejump>().obj = object("Post");
  the<Bikejump>().isjump = true;
  wait(0.5f);
  EXPECT_THAT(object("Post").position(), IsAt(0, 0.95f));
}

TEST_F(FallingPieces, ASpringRisesOnceAndThrowsTheBikeAtEveryContact) {
  load(
      R"(<object name="Spring"><BoxCollider3D/><springPush bikeBody="Bike" force="400" Delay="0.5" totalTime="0.5"/></object>
          <object name="Cap" at="20 0"><BoxCollider3D trigger="true"/><springPush bikeBody="Bike"/></object>
          <object name="Bike" at="-3 0.5"><Body3D gravity="false"/><SphereCollider3D/></object>)");
  touch(stranger, "Spring");
  EXPECT_THAT(debug_lines, Contains("collision with Bouncer"));
  EXPECT_LT(the<Body3D>("Bike").velocity().x, -1) << "thrown away from what touched the spring";
  wait(0.1f);
  EXPECT_THAT(object("Spring").position(), IsAt(0, 0));
  // The delay and the rise take 0.5 s each, and 1.1 s have now passed since the contact.
  wait(1);
  EXPECT_THAT(object("Spring").position(), IsAt(0, 10, 0, 0.01f));

  // Stopped and set beside the risen spring, so that any speed found afterwards comes from the new
  // contact.
  the<Body3D>("Bike").set_velocity({});
  object("Bike").set_position({object("Spring").position() - Vec3{3, 0.5f, 0}});
  touch(stranger, "Spring");
  wait(1);
  EXPECT_THAT(object("Spring").position(), IsAt(0, 10, 0, 0.01f)) << "it rises only once";
  EXPECT_LT(the<Body3D>("Bike").velocity().x, -1);

  the<Body3D>("Bike").set_velocity({});
  object("Bike").set_position({18, 0, 0});
  pass_into(stranger, "Cap");
  EXPECT_THAT(debug_lines, Contains("Stone collision with Bouncer"));
  // Cap names no force, so the default applies; it is much weaker than 400, and so is the speed
  // asked for.
  EXPECT_LT(the<Body3D>("Bike").velocity().x, -0.03f);
}

TEST_F(FallingPieces, EffectsGoOffAtEachChildAfterTheirDelay) {
  load(R"(<object name="Pad"><BoxCollider3D/><Particlecreator effect="FireExplosion" Timet="0.5" Destroytime="0.7"/>
            <object name="A" at="-3 0"/><object name="B" at="3 0"/></object>)");
  touch(stranger, "Pad");
  EXPECT_EQ(copies_of("FireExplosion"), 0);
  wait(0.5f);
  EXPECT_EQ(copies_of("FireExplosion"), 2);
  // At the height of the children, not on top of the pad where it was touched.
  EXPECT_THAT(
      Ref { find_object("FireExplosion") } -> position().y, 0);
  wait(0.7f);
  EXPECT_EQ(copies_of("FireExplosion"), 0);
}

TEST_F(FallingPieces, APieceGoesBackOnlyFromAResetZone) {
  load(R"(<object name="Cube" at="2 3" turn="0 0 10"><Body3D/><BoxCollider3D/><Resetpos/></object>
          <object name="Floor" at="0 -10"><BoxCollider3D size="40 1 40"/></object>
          <object name="Pit" at="0 -9"><BoxCollider3D trigger="true" size="40 1 40"/></object>)");
  wait(2);
  EXPECT_LT(object("Cube").position().y, -8);
  // The cube has already fallen through the zone without going back. Only the name changes, which
  // shows that the name is what makes it a reset zone.
  object("Pit").set_name("Reset");
  object("Cube").set_position({2, -6.5f, 0});
  wait(0.7f);
  // Once put back the cube starts to fall again at once, so a tolerance of 1 covers the rest of
  // the wait.
  EXPECT_THAT(object("Cube").position(), IsAt(2, 3, 0, 1));
}

}  // namespace
}  // namespace game
