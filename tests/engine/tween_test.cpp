/*
 * Checks tweens, easing curves, animation clips and limbs by loading small scenes, letting a known
 * time pass and comparing positions, angles, scales and opacities with values worked out by hand.
 * Most tween cases share the scene of the Tweens fixture, where A sits under a shifted and scaled
 * page, so that world and local space give different numbers. Linear easing is asked for where a
 * value is read halfway, because the default curve is far from even.
 */
#include "support/game_test.hpp"
#include "support/probe.hpp"

namespace game {
namespace {

class Tweens : public GameTest {
 protected:
  void SetUp() override {
    // A stands at 100 + 2 * 1 = 102 and 0 + 2 * 2 = 4 in the world, the resting place that the
    // tests below count from.
    load(R"(<object name="Page" at="100 0" scale="2"><object name="A" at="1 2">
              <object name="Faded"/><object name="Kept" keep_opacity="true"><object name="Below"/></object>
            </object></object>)");
  }
  Object& a() { return object("A"); }
};

TEST_F(Tweens, DefaultsAreOneSecondOfExponentialEaseOutInWorldSpace) {
  int completions = 0;
  move_to(a(), {.x = 202, .on_complete = [&] { ++completions; }});
  wait(0.1f);
  // The exponential curve gives 1 - 2^(-10 * 0.1) = 0.5 after a tenth of its second, so x is
  // halfway from 102 to 202.
  EXPECT_THAT(a().position(), IsAt(152, 4));
  frames(53);
  EXPECT_EQ(completions, 0);
  frames(10);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(a().position(), IsAt(202, 4));
  // With no time the tween lands at once, and y is local here: 7 under a page of scale 2 is 14 in
  // the world.
  move_to(a(), {.y = 7, .time = 0, .space = Space::local});
  EXPECT_THAT(a().position(), IsAt(202, 14));
}

TEST_F(Tweens, AxesCoexistAndADelayedTweenTakesOverWhenItsDelayEnds) {
  move_to(a(), {.x = 112, .ease = Ease::linear});
  move_to(a(), {.y = 14, .ease = Ease::linear});
  // Until its delay ends the first x tween carries on and reaches 107; this one then starts from
  // there, and half its second later is halfway to 97, at 102.
  move_to(a(), {.x = 97, .delay = 0.5f, .ease = Ease::linear});
  wait(0.5f);
  EXPECT_THAT(a().position(), IsAt(107, 9));
  wait(0.5f);
  EXPECT_THAT(a().position(), IsAt(102, 14));
}

TEST_F(Tweens, AnIdenticalRequestIsDropped) {
  // Thirty frames are exactly the 0.5 s of the tween. If each repeated request began it afresh,
  // the scale would never reach 3.
  for (int frame = 0; frame < 30; ++frame) {
    scale_to(a(), {.xyz = Vec3{3}, .time = 0.5f, .ease = Ease::linear});
    frames();
  }
  EXPECT_THAT(a().local_scale(), IsAt(3, 3, 3));
}

TEST_F(Tweens, RotatingToAnAngleTakesTheShortArcAndRotatingByDoesNot) {
  a().set_euler({0, 0, 10});
  // From 10 to 330 the short way is 40 degrees backwards, so halfway is -10, which reads as 350.
  // The turn by 300 then goes the long way: 350 + 150 = 500, or 140.
  rotate_to(a(), {.z = 330, .ease = Ease::linear});
  wait(0.5f);
  EXPECT_THAT(a().euler(), IsAt(0, 0, 350));
  rotate_by(a(), {.z = 300, .ease = Ease::linear});
  wait(0.5f);
  EXPECT_THAT(a().euler(), IsAt(0, 0, 140, 0.01f));
}

TEST_F(Tweens, AnInterruptedEntranceLandsWhereTheObjectRested) {
  const auto enter_page = [&] {
    move_from(object("Page"), {.x = object("Page").position().x - 500});
    // The start is given relative to where A is now, which in the middle of an earlier entrance is
    // not its resting place. The tween must still land at rest.
    move_from(a(), {.y = a().position().y + 100, .delay = 0.5f});
    scale_from(a(), {.xyz = Vec3{0}, .delay = 0.5f});
    fade_from(a(), {.alpha = 0, .delay = 0.5f});
  };
  const std::map<std::string, std::function<void()>> interruptions{
      {"replaced", enter_page},
      {"stopped", [&] { stop_tweens(a()); }},
      {"hidden", [&] { object("Page").hide(); }},
      {"reopened", [&] { object("Page").hide(), object("Page").show(), enter_page(); }}};
  for (const auto& [how, interrupt] : interruptions) {
    SCOPED_TRACE(how);
    object("Page").show();
    enter_page();
    wait(0.4f);
    EXPECT_NEAR(a().position().y, 104, 1e-3) << "held through the delay";
    EXPECT_EQ(a().opacity(), 0);
    // This brings the time to 0.55 s: A's own tweens are just past their delay and the page's is
    // halfway through its second, so the interruption catches both under way.
    wait(0.15f);
    interrupt();
    wait(2);
    EXPECT_THAT(a().position(), IsAt(102, 4));
    EXPECT_THAT(a().local_scale(), IsAt(1, 1, 1));
    EXPECT_EQ(a().opacity(), 1);
  }
}

TEST_F(Tweens, AFadeStopsAtAnObjectThatKeepsItsOpacityAndRealTimeIgnoresAPause) {
  game_time::set_scale(0);
  fade_to(a(), {.alpha = 0.25f, .real_time = true});
  move_to(a(), {.x = 0});
  wait(1);
  EXPECT_EQ(object("Faded").shown_opacity(), 0.25f);
  EXPECT_EQ(object("Below").shown_opacity(), 1);
  EXPECT_THAT(a().position(), IsAt(102, 4));
}

TEST_F(Tweens, LoopsPathsValuesAndWobbles) {
  // Each leg takes a second: at 1.25 s the way back is a quarter done, 102 + 7.5, and at 2.25 s
  // the third leg has gone 2.5 out again.
  move_by(a(), {.x = 10, .ease = Ease::linear, .loop = Loop::ping_pong});
  float value = 0;
  tween_value(a(), 100, 0, [&](float now) { value = now; }, {.time = 2, .ease = Ease::linear});
  // The path begins at the tram's own place, 0, so it is 9 long, and 1.25 of 3 seconds cover 3.75
  // of it.
  move_along(object("Page").add_child("Tram"), {{1, 0, 0}, {9, 0, 0}},
             {.time = 3, .ease = Ease::linear, .space = Space::local});
  punch_scale(object("Faded"), {.xyz = Vec3{1}, .time = 2});
  shake_scale(object("Kept"), {.xyz = Vec3{0.1f}, .time = 2}, 5);
  wait(0.5f);
  EXPECT_GT(object("Faded").local_scale().x, 1.5f);
  EXPECT_NE(object("Kept").local_scale(), Vec3{1});
  wait(0.75f);
  EXPECT_THAT(a().position(), IsAt(109.5f, 4));
  EXPECT_NEAR(value, 37.5f, 1e-3);
  EXPECT_THAT(object("Tram").local_position(), IsAt(3.75f, 0, 0, 0.15f)) << "an even pace over uneven points";
  wait(1);
  EXPECT_THAT(a().position(), IsAt(104.5f, 4));
  EXPECT_EQ(object("Faded").local_scale(), Vec3{1});
  EXPECT_EQ(object("Kept").local_scale(), Vec3{1});
}

TEST(Eases, EachRunsFromZeroToOneWithoutAJump) {
  // The first index without a name ends the loop, so a new ease is covered as soon as it has one.
  for (int index = 0; !name_of(static_cast<Ease>(index)).empty(); ++index) {
    const auto ease = static_cast<Ease>(index);
    for (float t = 0; t < 1; t += 0.001f)
      ASSERT_NEAR(eased(ease, t), eased(ease, t + 0.001f), 0.06f) << name_of(ease) << t;
  }
  EXPECT_EQ(ease_named("easeOutElasticPellow"), Ease::out_elastic_pellow);
  EXPECT_EQ(ease_named("easeincubic"), Ease::in_cubic);
  EXPECT_EQ(ease_named("wobbly"), std::nullopt);
  // The expected value is about 1.67, as this curve swings well past one on its way.
  EXPECT_NEAR(eased(Ease::out_elastic_pellow, 0.15f), 1 + std::pow(1.3f, -1.5f), 1e-5);
}

using Animation = GameTest;

TEST_F(Animation, ParametersAndTriggersChooseClipsWhichSendCuesAndStandStillWhileInactive) {
  load(R"(<object name="Rider"><Probe/>
            <Animator>
              <clip name="rest"/>
              <clip name="lean" parameter="Pose" value="2" blend="0.5"><key object="Hips" at="4 1"/></clip>
              <clip name="flip" trigger="Flip" blend="0" smooth="false">
                <key time="1" object="Hips" turn="0 0 360"/><cue time="0.9" send="ping"/></clip>
            </Animator><object name="Hips" at="0 1"/></object>)");
  auto& animator = the<Animator>();
  animator.set_integer("Pose", 2);
  // Half of the 0.5 s blend puts the hips halfway from x 0 to x 4.
  wait(0.25f);
  EXPECT_THAT(object("Hips").position(), IsAt(2, 1));
  animator.rebind();
  EXPECT_THAT(object("Hips").position(), IsAt(0, 1));

  animator.set_trigger("Flip");
  // Three quarters of the unsmoothed turn is 270 degrees, and the cue at 0.9 s is still to come
  // when the rider is hidden.
  wait(0.75f);
  object("Rider").hide();
  wait(1);
  EXPECT_THAT(object("Hips").euler(), IsAt(0, 0, 270, 0.01f));
  object("Rider").show();
  wait(2);
  EXPECT_EQ(std::ranges::count(Probe::journal, "Rider.ping"), 1);
}

TEST_F(Animation, ALimbReachesItsTargetWithTheJointTowardsTheBend) {
  // The target is 1.3 from the thigh, within the limb's reach of 1 + 0.8, so the foot can meet it
  // only with the joint bent.
  load(R"(<object at="500 0" turn="0 0 30" scale="2"><object name="Target" at="0.3 -1.2 0.4"/>
            <object name="Thigh"><Limb lower="Shin" tip="Foot" target="Target"/>
              <object name="Shin" at="0 -1"><object name="Foot" at="0 -0.8"/></object></object></object>)");
  EXPECT_THAT(object("Foot").position(), IsNear(object("Target").position(), 1e-3f));
  EXPECT_GT(object("Thigh").parent()->to_local(object("Shin").position()).x, 0.5f);
}

}  // namespace
}  // namespace game
