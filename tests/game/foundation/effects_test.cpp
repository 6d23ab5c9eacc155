/*
 * Loads small scenes written as markup, lets simulated time pass and compares what the scenery and
 * interface effects did to materials, transforms or opacity with numbers worked out beforehand.
 * Time moves only through wait, in seconds, and frames, in steps. The expected values assume 60
 * steps a second: LoopTrack shifts by 0.5 a frame and so covers 45 units in 1.5 seconds. Simple
 * motions share one table, while endless, restarted and recycling ones have tests of their own.
 */
#include "game/foundation/effects/appearances.hpp"
#include "game/foundation/effects/scenery_recyclers.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using Effects = GameTest;

// A rate times 1.5 gives the plain rows, as in speed 2 reaching offset 3. MaterialMover starts
// from its uvOffset, so y is 1 - 2 * 1.5 = -2. The AnimObject rows are past their end and on the
// way back: after the 0.25 delay, 1.25 seconds of a 1 second trip to 40 leave 30.
TEST_F(Effects, EachShowsItsMotionAfterASecondAndAHalf) {
  using Reading = std::function<Vec3(Object&)>;
  // The two texture coordinates are widened to a Vec3 so that one matcher serves offsets, angles
  // and positions alike.
  const Reading offset = [](Object& o) { return Vec3{o.require<Renderer>().material().offset, 0}; };
  const Reading euler = std::mem_fn(&Object::euler), position = std::mem_fn(&Object::position);
  const std::vector<std::tuple<std::string, Reading, Vec3>> cases{
      {R"(<Forscrolling speed="2"/>)", offset, {3, 0, 0}},
      {"<ParalexingEffect/>", offset, {0.75f, 0, 0}},
      {R"(<MaterialMover uvAnimationRate="0 -2" uvOffset="1 1"/>)", offset, {1, -2, 0}},
      {R"(<ArrowPanelAnimation front="true" backward="true"/>)", offset, {0, -1.5f, 0}},
      {R"(<ArrowPanelAnimation backward="true"/>)", offset, {1.5f, 0, 0}},
      {"<EmissionController/>", [](Object& o) { return Vec3{o.require<Renderer>().material().emission.r}; }, Vec3{1}},
      {R"(<CarRevolveAnim y="2"/>)", euler, {0, 180, 0}},
      {R"(<tireRevolve _z="-1"/>)", euler, {0, 0, 270}},
      {R"(<objectRotation X_axsis="0.5"/>)", euler, {45, 0, 0}},
      {R"(<lookTarget target="Mark"/>)", euler, {0, 45, 0}},
      {R"(<AnimObject direction="z" Value="40" _time="1" _delay="0.25"/>)", euler, {0, 0, 30}},
      {R"(<AnimObject _animationType="movement" _easeType="easeInOutSine" Value="4" _time="1"/>)", position, {2, 0, 0}},
      {R"(<Ping Value="3" Timetofinish="0.5"/>)", position, {0, 3, 0}},
      {R"(<LoopTrack Objects="."/>)", position, {-45, 0, 0}}};
  std::string scene = R"(<object name="Mark" at="5 0 5"/>)";
  // Objects are named by their row number, and the checking loop below counts again from 0, so
  // both loops must walk the table in the same order.
  for (int n = 0; const auto& one : cases)
    scene += fmt::format(R"(<object name="{}"><MeshRenderer/>{}</object>)", n++, std::get<0>(one));
  load(scene);
  wait(1.5f);
  for (int n = 0; const auto& [effect, read, expected] : cases)
    EXPECT_THAT(read(object(to_text(n++))), IsNear(expected, 0.01f)) << effect;
}

TEST_F(Effects, ChainedAndEndlessOnesNeverComeToRest) {
  load(R"(<object name="Pulse" scale="0"><Pingpong/></object><object name="Blink"><tweenTexture/></object>
          <object name="Shake"><ShakeIt/></object>
          <object name="Sea"><MeshRenderer><grid size="4" cells="4"/></MeshRenderer><Waves scale="1"/></object>)");
  // Twenty seconds go by first, so an effect that ends after a few rounds would be still by the
  // time it is measured.
  wait(20);
  // Returns the distance between the highest and lowest reading over 400 frames, which is 0 for
  // anything at rest.
  const auto swing = [&](const std::function<float()>& read) {
    std::vector<float> values;
    for (int frame = 0; frame < 400; ++frame) frames(), values.push_back(read());
    return std::ranges::max(values) - std::ranges::min(values);
  };
  EXPECT_GT(swing([] { return object("Pulse").local_scale().x; }), 0.02f);
  EXPECT_EQ(swing([] { return object("Blink").opacity(); }), 1);
  EXPECT_GT(swing([] { return object("Shake").local_scale().x; }), 0.05f);
  EXPECT_NEAR(swing([] { return the<MeshRenderer>().mesh->vertices[0].position.y; }), 2, 0.2f)
      << "about its first shape";
}

// Hiding the object halfway leaves it between -1000 and 0. Each new showing must start again from
// -1000 and still aim for the first place, not for where it was interrupted.
TEST_F(Effects, ASlideInEndsAtItsFirstPlaceEvenAtTheOrigin) {
  load(R"(<object name="A"><MoveEffectHandler _moveMode="Left" moveTime="1"/></object>)");
  for (int showing = 0; showing < 2; ++showing) {
    EXPECT_THAT(object("A").position(), IsAt(-1000, 0));
    wait(0.5f);
    object("A").hide();
    object("A").show();
  }
  wait(1);
  EXPECT_THAT(object("A").position(), IsAt(0, 0));
}

TEST_F(Effects, AnInfoLineShowsAndParksAndADelayedActivatorReachesChildren) {
  load(R"(<object name="Line" at="1 0"><InfoText/><activateWithDelay activateThis="Late"/></object>
          <object name="Late" active="false"><object name="Child" active="false"/></object>)");
  InfoText::obj->ShowText();
  wait(1.5f);
  EXPECT_THAT(object("Line").position(), IsAt(1, 4.27f));
  EXPECT_EQ(object("Line").opacity(), 1);
  EXPECT_FALSE(object("Late").is_active());
  // Now 2.6 seconds after loading, the delayed activation has happened. Child was inactive in its
  // own right, so activating Late alone would not have been enough.
  wait(1.1f);
  EXPECT_THAT(object("Line").position(), IsAt(1, 6));
  EXPECT_TRUE(object("Child").is_active());
}

TEST_F(Effects, RecyclersBringSceneryRoundAgain) {
  load(
      R"(<object name="Camera" tag="MainCamera"><Camera/><LoopTrack Objects="Piece"/><menuCartRide mainRoad1="Road1" mainRoad2="Road2"/>
            <ScenarioCamTrigger scenario1="Block1" scenario2="Block2" scenario1Trigger="Block1" scenario2Trigger="Block2"/></object>
          <object name="Piece" at="-400 2"/><object name="Road1" at="7 0"/><object name="Road2" at="0 1 447.3"/>
          <object name="Block1"/><object name="Block2" at="91 0"/>)");
  frames();
  EXPECT_THAT(object("Piece").position(), IsAt(-400.5f, 2));
  // Road2 takes the x of Road1 and drops from z 447.3 to 0, but keeps its own height of 1. Five
  // frames later it has moved on to z 5.
  EXPECT_THAT(object("Road2").position(), IsAt(7, 1));
  object("Camera").set_position({152, 0, 0});
  frames(5);
  EXPECT_THAT(object("Piece").position(), IsAt(882.4983f - 2.5f, 2));
  EXPECT_THAT(object("Road2").position(), IsAt(7, 1, 5));
  // With the camera at 152, Block1 is set one block length of 91 beyond Block2, at 182.
  EXPECT_THAT(object("Block1").position(), IsAt(182, 0));
  EXPECT_THAT(object("Block2").position(), IsAt(91, 0));
  ScenarioCamTrigger::me->ResetScenarios();
  EXPECT_THAT(object("Block1").position(), IsAt(0, 0));
}

}  // namespace
}  // namespace game
