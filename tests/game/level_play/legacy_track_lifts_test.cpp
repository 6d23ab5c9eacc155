#include "game/level_play/legacy_track/lifts.hpp"
#include "game/level_play/legacy_track_test.hpp"

namespace game {
namespace {

class Lifts : public LegacyTrackTest {
 protected:
  /// A lift whose deck switches it on and sends it back, on a route up and along.
  void load_lift(bool loop) {
    // The route is 4 up and 8 along, so at speed 4 the legs take about 1 s and 2 s. A waypoint
    // counts as reached from 0.5 away.
    load(fmt::format(R"(<object name="Shaft">
                          <object name="Lift"><Body3D kinematic="true"/>
                            <Loopmove enabled="false" waypoints="Up, Along" waypointRadius="0.5" speed="4" loop="{}"/>
                            <object name="Deck"><BoxCollider3D/><enabellift/><Disablelift/></object></object></object>
                        <object name="Up" at="0 4"/><object name="Along" at="8 4"/>)",
                     loop));
  }
  static Loopmove& route() { return the<Loopmove>("Lift"); }
  static Vec3 lift() { return object("Lift").position(); }
};

TEST_F(Lifts, ALiftStartsForTheBikesLayerAndStopsAfterItsRoute) {
  load_lift(false);
  // The last zero is the layer: the right wheel on another layer must not start the lift.
  touch(front, "Deck", 0, 0);
  wait(1);
  EXPECT_FALSE(route().enabled());
  EXPECT_THAT(lift(), IsAt(0, 0));

  touch(rear, "Deck");
  EXPECT_TRUE(route().enabled());
  EXPECT_TRUE(the<enabellift>().isactivate);
  wait(0.5f);
  // Half a second at speed 4 gives 2; the rest is the ride during the frames that touch itself
  // runs after the contact.
  EXPECT_THAT(lift(), IsAt(0, 2.5f, 0, 0.3f));
  wait(3);
  // Past the last waypoint it took one step back towards the first, and stopped.
  EXPECT_FALSE(route().enabled());
  EXPECT_EQ(route().targetwaypoint, 0);
  const Vec3 stopped = lift();
  EXPECT_NEAR(stopped.y, 4, 0.1f);
  // The lift turns about 0.5 short of x 8, and one frame's step back, 4 / 60, leaves it near 7.4.
  EXPECT_GT(stopped.x, 7.3f);
  EXPECT_LT(stopped.x, 8);
  wait(1);
  EXPECT_THAT(lift(), IsNear(stopped, 1e-4f));
}

TEST_F(Lifts, ALoopingLiftGoesRoundAgain) {
  load_lift(true);
  route().set_enabled(true);
  wait(3.5f);
  EXPECT_EQ(route().targetwaypoint, 0);
  wait(1.2f);
  // Back at the first waypoint, it is on its way along again.
  EXPECT_EQ(route().targetwaypoint, 1);
  EXPECT_TRUE(route().enabled());
  // The radius shortens the legs to about 3.5, 7.5 and 7, or 4.5 s in all. At 4.7 s the lift is
  // 0.8 beyond x 0.5, near 1.3.
  EXPECT_GT(lift().x, 0.5f);
  EXPECT_LT(lift().x, 2);
}

TEST_F(Lifts, ALiftIsPutBack10sAfterTheBikeLeavesAndCarriesOnFromThere) {
  load_lift(true);
  Object& wheel = land(rear, "Deck");
  wait(0.5f);
  take_away(wheel);
  const double left = game_time::now();
  // The wheel may have bounced on the deck before, and every departure counts.
  Vec3 before = lift();
  while (glm::distance(lift(), before) < 0.5f && game_time::now() < left + 11) before = lift(), frames();
  // A jump of 0.5 within one frame marks the return, as a normal step is about 0.07. An earlier
  // bounce may bring it up to a second sooner.
  EXPECT_GT(game_time::now(), left + 9);
  EXPECT_LT(game_time::now(), left + 10.05);
  EXPECT_LT(glm::distance(lift(), Vec3{}), 0.2f);
  const int heading_for = route().targetwaypoint;
  wait(0.25f);
  EXPECT_EQ(route().targetwaypoint, heading_for);
  EXPECT_GT(glm::distance(lift(), Vec3{}), 0.5f);
  EXPECT_TRUE(route().enabled());
}

TEST_F(Lifts, WhatIsTaggedPlayerRidesUnderTheLiftsParentUntilItLeaves) {
  load_lift(false);
  // The deck hangs under Lift and Lift under Shaft, so the rider is attached two levels above what
  // it touches.
  Object& body = land({"body", legacy_bike::player_tag}, "Deck");
  EXPECT_EQ(body.parent(), &object("Shaft"));
  take_away(body);
  EXPECT_EQ(body.parent(), nullptr);
  Object& wheel = land(front, "Deck");
  EXPECT_EQ(wheel.parent(), nullptr);
}

class Pendulums : public LegacyTrackTest {
 protected:
  static float swing(std::string_view name) { return angle(name, Axis::z); }
};

TEST_F(Pendulums, APendulumSwingsBetweenItsAnglesInStepWithOthers) {
  // Axes of length 2 and 1 must give the same swing: the length does not widen it.
  load(R"(<object name="Early" turn="30 0 0"><Pend Angles="0 0 2"/></object>
          <object name="Late" active="false"><Pend Angles="0 0 1"/></object>)");
  wait(1.3f);
  // Shown 1.3 s late, it must still match Early, so the phase cannot count from its own start.
  object("Late").show();
  float least = 0, most = 0;
  for (int frame = 0; frame < 300; ++frame) {
    frames();
    least = std::min(least, swing("Early"));
    most = std::max(most, swing("Early"));
    EXPECT_NEAR(swing("Late"), swing("Early"), 0.01f);
  }
  EXPECT_NEAR(least, -40, 0.2f);
  EXPECT_NEAR(most, 40, 0.2f);
  EXPECT_NEAR(angle("Early", Axis::x), 0, 0.01f) << "measured from no rotation";
}

TEST_F(Pendulums, AStrongerFactorRestsAtTheEnds) {
  load(R"(<object name="Bob"><Pend angle="30" speed="3" factor="2" Angles="0 0 1"/></object>)");
  int at_ends = 0;
  constexpr int samples = 600;
  for (int frame = 0; frame < samples; ++frame) {
    frames();
    // The outer abs folds both ends, -30 and 30, into one test.
    at_ends += std::abs(std::abs(swing("Bob")) - 30) < 0.01f;
  }
  // With a factor of 2 the blend rests at each end for a third of the time.
  EXPECT_NEAR(at_ends / static_cast<float>(samples), 2 / 3.f, 0.03f);
}

TEST_F(Pendulums, ATouchedTriggerSetsEveryWaitingPendulumGoingForTheRestOfTheRun) {
  const auto scene = R"(<object name="Trigger"><BoxCollider3D/><pendulumTrigger/></object>
                        <object name="Bob" at="5 0"><Pend Angles="0 0 1" pendTrigger="Trigger"/></object>)";
  load(scene);
  wait(2);
  EXPECT_NEAR(swing("Bob"), 0, 0.01f);
  touch({"Frontwheel", legacy_bike::front_wheel_tag}, "Trigger");
  wait(1);
  EXPECT_NEAR(swing("Bob"), 0, 0.01f) << "a wheel is known by its name";
  touch(rear, "Trigger");
  EXPECT_TRUE(pendulumTrigger::canMovePend);
  wait(0.3f);
  EXPECT_GT(std::abs(swing("Bob")), 1);

  // canMovePend is static and outlives the scene, so the new Bob swings without a touch.
  load(scene);
  wait(0.5f);
  EXPECT_GT(std::abs(swing("Bob")), 1);
}

}  // namespace
}  // namespace game
