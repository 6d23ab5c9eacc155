#include "game/level_play/legacy_track/free_movers.hpp"
#include "game/level_play/legacy_track_test.hpp"

namespace game {
namespace {

class FreeMovers : public LegacyTrackTest {};

TEST_F(FreeMovers, ASpinnerTurnsBySecondsOrByFramesAndOnlyTheFramesGoOnInAPause) {
  load(R"(<object name="BySeconds"><Rotate _myAxis="z" speed="90"/></object>
          <object name="ByFrames"><Rotate isRotate="true" Myspeed="1"/></object>
          <object name="Nowhere"><Rotate speed="90"/></object>)");
  // A value outside the handled axes must leave the object unturned, without falling back to
  // another axis.
  the<Rotate>("Nowhere")._myAxis = static_cast<Rotate::myEnum>(5);
  wait(0.5f);
  EXPECT_NEAR(angle("BySeconds", Axis::z), 45, 0.5f);
  // Half a second is 30 frames at 1 degree each; the tolerance lets one frame more or less pass.
  EXPECT_NEAR(angle("ByFrames", Axis::y), 30, 1.01f);
  EXPECT_EQ(object("Nowhere").rotation(), Quat{});

  game_time::set_scale(0);
  const float seconds_turn = angle("BySeconds", Axis::z), frames_turn = angle("ByFrames", Axis::y);
  // Game time stands still at scale 0, so the pause is counted in frames: 30 of them add 30
  // degrees to the frame-driven spinner and nothing to the other.
  frames(30);
  EXPECT_NEAR(angle("BySeconds", Axis::z), seconds_turn, 1e-3f);
  EXPECT_NEAR(angle("ByFrames", Axis::y), frames_turn + 30, 1e-3f);
}

TEST_F(FreeMovers, ARotatorSpinsForEverOrSwingsBetweenPlusAndMinusItsValue) {
  load(R"(<object name="Spin"><Rotateobj Isrotate="true" Value="1" Timetofinish="2" Axisname="y"/></object>
          <object name="Swing"><Rotateobj Value="30" Timetofinish="1"/></object>)");
  wait(0.5f);
  // A Value of 1 is a whole turn in 2 s, hence 90 degrees after 0.5 s.
  EXPECT_NEAR(angle("Spin", Axis::y), 90, 1);
  EXPECT_NEAR(angle("Swing", Axis::z), 15, 0.5f);
  wait(0.5f);
  EXPECT_NEAR(angle("Swing", Axis::z), 30, 0.5f);
  wait(0.25f);
  // Its ping-pong turns it back until the other swing takes over.
  EXPECT_NEAR(angle("Swing", Axis::z), 30 - 7.5f, 0.5f);
  wait(1);
  EXPECT_NEAR(angle("Swing", Axis::z), -30, 0.5f);
  wait(1.25f);
  EXPECT_NEAR(angle("Swing", Axis::z), 30, 0.5f);
  EXPECT_NEAR(angle("Spin", Axis::y), -90, 1) << "a turn and three quarters in three and a half seconds";
}

TEST_F(FreeMovers, AJarSwingsFromWhereItHangsAndThenBetween80s) {
  // The first stroke runs from the hanging angle of 20 to -80; later ones cover the full 160
  // degrees, in the same second.
  load(R"(<object name="Jar" turn="0 0 20"><RopeJarAnimScript axis="z" time="1"/></object>)");
  wait(1);
  EXPECT_NEAR(angle("Jar", Axis::z), -80, 0.1f);
  wait(0.5f);
  // Halfway through a stroke the jar is moving fast: even at a steady pace one frame covers 160 /
  // 60 = 2.7 degrees, hence the wide tolerance.
  EXPECT_NEAR(angle("Jar", Axis::z), 0, 3);
  wait(0.5f);
  EXPECT_NEAR(angle("Jar", Axis::z), 80, 0.1f);
  wait(1);
  EXPECT_NEAR(angle("Jar", Axis::z), -80, 0.1f);
}

TEST_F(FreeMovers, AJarSlidesBetweenItsEndsAndOneWithNoTimeStillTakesFrames) {
  load(
      R"(<object name="Jar" at="5 0"><RopeJarAnimScript ismoveto="true" moveaxis="x" movefrom="2" moveto="8" movetime="1"/></object>
          <object name="Quick"><RopeJarAnimScript ismoveto="true" moveaxis="y" movefrom="-1" moveto="1"/></object>)");
  const auto x = [] { return object("Jar").position().x; };
  wait(1);
  EXPECT_NEAR(x(), 2, 0.01f);
  wait(1);
  EXPECT_NEAR(x(), 8, 0.01f);
  wait(1);
  EXPECT_NEAR(x(), 2, 0.01f);
  const float height = object("Quick").position().y;
  // Which end it is at after 3 s does not matter. With no time set, each frame must take it to the
  // opposite end, without looping for ever inside one frame.
  EXPECT_EQ(std::abs(height), 1);
  frames();
  EXPECT_EQ(object("Quick").position().y, -height);
}

TEST_F(FreeMovers, PingPongsMoveInStepWhenEverTheyStarted) {
  // startPos and endPos are offsets from where the object stands: 1 with -3 and 3 gives x from -2
  // to 4, and a turn of 10 with -20 and 20 gives -10 to 30.
  load(R"(<object name="Early" at="1 2"><pingPongMove startPos="-3 0" endPos="3 0 2"/></object>
          <object name="Late" at="1 2" active="false"><pingPongMove startPos="-3 0" endPos="3 0 2"/></object>
          <object name="Held" at="1 2"><pingPongMove startPos="-3 0" endPos="3 0" isTriggerControled="true"/></object>
          <object name="Turner" turn="0 10 0"><pingpongrot startPos="0 -20 0" endPos="0 20 0"/></object>)");
  wait(0.7f);
  object("Late").show();
  for (int frame = 0; frame < 200; ++frame) {
    frames();
    const Vec3 at = object("Early").position();
    // The sine of -1 to 1 becomes a share of 0 to 1; a sine of 0 is the halfway point, x 1 for
    // Early.
    const float share = clamp01((std::sin(static_cast<float>(game_time::now()) * 1.5f) + 1) / 2);
    ASSERT_THAT(at, IsNear(lerp(Vec3{-2, 2, 0}, Vec3{4, 2, 2}, share), 1e-3f));
    ASSERT_THAT(object("Late").position(), IsNear(at, 1e-4f));
    EXPECT_NEAR(angle("Turner", Axis::y), lerp(-10.f, 30.f, share), 0.01f);
  }
  EXPECT_THAT(object("Held").position(), IsAt(1, 2));
}

TEST_F(FreeMovers, AGearTurnsAboutZThenYThenXEachFrameAndLetsThePlayerGo) {
  load(R"(<object name="Gear"><gearrotate dirX="true" dirY="true" dirZ="true" speed="10"/><BoxCollider3D/></object>
          <object name="Rack"/>)");
  const Quat before = object("Gear").rotation();
  frames();
  // Turns about different axes do not commute, so the order of the factors is part of what is
  // checked.
  const Quat step = turn_about(z_axis, 10) * turn_about(y_axis, 10) * turn_about(x_axis, 10);
  EXPECT_LT(angle_between(object("Gear").rotation(), before * step), 0.01f);

  the<gearrotate>().speed = 0;
  Object& player = wheel({"body", legacy_bike::player_tag}, {0, 0.85f, 0});
  player.set_parent(&object("Rack"));
  frames(6);
  // Contact alone must leave the parent in place; it is cleared on departure.
  EXPECT_EQ(player.parent(), &object("Rack"));
  take_away(player);
  EXPECT_EQ(player.parent(), nullptr);
}

TEST_F(FreeMovers, AFallingCubeIsBackAtRestAfterASecondAndThenEvery5s) {
  load(R"(<object name="Cube" at="3 4" turn="0 0 30"><Body3D/><BoxCollider3D/><createcubes/></object>)");
  the<Body3D>("Cube").set_velocity({20, 5, 0});
  wait(0.9f);
  EXPECT_GT(object("Cube").position().x, 10);
  wait(0.15f);
  EXPECT_THAT(object("Cube").position(), IsAt(3, 4, 0, 0.1f));
  wait(4.8f);
  EXPECT_LT(object("Cube").position().y, -50);
  wait(0.15f);
  EXPECT_THAT(object("Cube").position(), IsAt(3, 4, 0, 0.2f));
  // Being moved back is not enough: after nearly 5 s of falling the cube would race on if its
  // speed were kept. The 2 allows for a moment of fresh fall.
  EXPECT_LT(glm::length(the<Body3D>("Cube").velocity()), 2);
}

}  // namespace
}  // namespace game
