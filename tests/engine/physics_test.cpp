/*
 * Plays small scenes written as text through the real 2D and 3D physics, stepping game time with
 * wait() and frames(), and checks the resulting places, speeds, ray hits and contact lines. The
 * EitherWorld tests run twice, once per world, with the scene's placeholders filled in for each.
 * The Physics tests cover what one world does differently, or what the two do in one tree. Probe
 * components log contacts into a shared list that Probe::take() hands over and empties, so each
 * take covers just the time since the last one. Expected numbers follow from gravity of 9.81 and a
 * physics step of 0.02 s.
 */
#include "support/game_test.hpp"
#include "support/probe.hpp"

namespace game {
namespace {

using Physics = GameTest;

/// The same promises hold in both worlds: "{D}" in a scene stands for 2D or 3D, and "{Ball}" for the round collider.
class EitherWorld : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  // Fills the placeholders in `objects` before loading it. "{slab}" becomes a wide floor with the
  // number of axes that the world's box takes, one unit high in both, so a floor at y -0.5 has its
  // top at 0. A literal brace in such a scene must be doubled, since the whole text is a format
  // string.
  void load_for_world(std::string_view objects) {
    const bool flat = GetParam() == "2D";
    load(fmt::format(fmt::runtime(objects), fmt::arg("D", GetParam()),
                     fmt::arg("Ball", flat ? "CircleCollider2D" : "SphereCollider3D"),
                     fmt::arg("slab", flat ? "20 1" : "20 1 20")));
    // Throws away contacts logged while loading, so that a test's first take starts from an empty
    // list.
    Probe::take();
  }
};

// The bike has a body but no collider of its own; its wheel has the collider. A contact is
// therefore told to both, and both are told of the other side by its collider's object: the zone
// hears of "Wheel", not "Bike". The zone's probe is disabled and still hears of it.
TEST_P(EitherWorld, ContactsNameTheCollidersObjectAndReachItsBodyAndDisabledBehaviours) {
  load_for_world(
      R"(<object name="Bike" at="0 4"><Body{D}/><Probe/><object name="Wheel"><{Ball}/><Probe/></object></object>
    <object name="Zone" at="0 2.5"><BoxCollider{D} trigger="true"/><Probe enabled="false"/></object>
    <object name="Ground" at="0 -0.5"><BoxCollider{D} size="{slab}"/></object>)");
  wait(3);
  EXPECT_THAT(Probe::take(), ElementsAre("Wheel.enter Zone", "Bike.enter Zone", "Zone.enter Wheel", "Wheel.exit Zone",
                                         "Bike.exit Zone", "Zone.exit Wheel", "Wheel.hit Ground", "Bike.hit Ground"));
  // The ground's top is at 0 and the round collider's radius is 0.5, so the bike comes to rest at
  // 0.5.
  EXPECT_THAT(object("Bike").position(), IsAt(0, 0.5f, 0, 0.03f));
  // Hiding the ground must end the contact as moving apart would, and let the resting body fall
  // again: half a second of fall is about 1.2, enough to pass below 0.
  object("Ground").hide();
  wait(0.5f);
  EXPECT_THAT(Probe::take(), ElementsAre("Wheel.part Ground", "Bike.part Ground"));
  EXPECT_LT(object("Bike").position().y, 0);
}

// The rider crosses the zone by a tween and not by forces. It has no probe, so just the zone's two
// lines are expected.
TEST_P(EitherWorld, AKinematicBodySetsOffTriggers) {
  load_for_world(R"(<object name="Rider" at="-3 0"><Body{D} kinematic="true"/><{Ball}/></object>
                    <object name="Zone"><BoxCollider{D} trigger="true"/><Probe/></object>)");
  move_to(object("Rider"), {.x = 3, .ease = Ease::linear});
  wait(1.5f);
  EXPECT_THAT(Probe::take(), ElementsAre("Zone.enter Rider", "Zone.exit Rider"));
}

TEST_P(EitherWorld, ATweenedLiftCarriesByFrictionWithoutJerking) {
  load_for_world(R"(<object name="Lift" at="0 -0.5"><BoxCollider{D} size="{slab}" friction="1"/></object>
                    <object name="Crate" at="0 0.5"><Body{D}/><BoxCollider{D} friction="1"/></object>)");
  wait(3);
  // 8 units in 4 seconds is 2 units a second, or 2/60 a frame on each axis. The first second gives
  // friction time to bring the crate up to the lift's speed; the 60 measured frames then end well
  // before the tween does.
  move_by(object("Lift"), {.x = 8, .y = 8, .time = 4, .ease = Ease::linear});
  wait(1);
  for (int frame = 0; frame < 60; ++frame) {
    const Vec3 before = object("Crate").position();
    frames();
    ASSERT_THAT(object("Crate").position() - before, IsAt(2.f / 60, 2.f / 60, 0, 0.003f)) << frame;
  }
}

// At a scale of 0.3 a frame lasts 5 ms of game time, a quarter of a physics step, so a body drawn
// only where its last step left it would stand still in most frames and then jump.
TEST_P(EitherWorld, BodiesAreDrawnSmoothlyInSlowMotionAndMoveWithTheirParent) {
  load_for_world(R"(<object name="Carrier"><object name="Ball" at="0 0 3"><Body{D}/><{Ball}/></object></object>)");
  wait(0.5f);
  game_time::set_scale(0.3f);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = object("Ball").position().y;
    object("Carrier").translate({0.1f, 0, 0});
    frames();
    // After half a second the ball falls at about 4.9, and the 20 slow frames add 0.1 s, ending
    // near 5.9. The mean of 5.4 makes 0.027 a frame, and the tolerance covers both ends but not a
    // frame without movement.
    EXPECT_NEAR(before - object("Ball").position().y, 5.4f * 0.3f / 60, 0.005f);
  }
  // 20 moves of 0.1 by the parent add up to 2, though the body itself was never pushed. The depth
  // of 3 must survive even in 2D, where the physics knows no z.
  EXPECT_NEAR(object("Ball").position().x, 2, 1e-3);
  EXPECT_EQ(object("Ball").position().z, 3);
  // A jump must not be smoothed over from the old place. Four slow frames are one step, in which a
  // fall at 5.9 covers about 0.12, hence the tolerance of 0.15.
  object("Ball").set_position({40, 50, 3});
  frames(4);
  EXPECT_THAT(object("Ball").position(), IsAt(40, 50, 3, 0.15f));
}

// The rule is given once, on layer 9 against 8, and must hold for the ghost meeting the ground.
// The ghost falls about 11 in 1.5 s, while the ball on the default layer lands on the same slab
// and rests at 0.5.
TEST_P(EitherWorld, LayerRulesKeepPairsApart) {
  load_for_world(
      R"(<object name="Ground" layer="9" at="0 -0.5"><BoxCollider{D} size="{slab}"/><LayerRule layer="9" ignores="8"/></object>
                    <object name="Ghost" layer="8" at="0 1"><Body{D}/><{Ball}/></object>
                    <object name="Ball" at="3 1"><Body{D}/><{Ball}/></object>)");
  wait(1.5f);
  EXPECT_LT(object("Ghost").position().y, -5);
  EXPECT_GT(object("Ball").position().y, 0.4f);
}

// The joint sits on a child without a body, so it holds the arm's body and turns it about the
// child's place, the origin. The arm swings down to its lower limit of -30 degrees: 2 cos 30 =
// 1.732 across and 2 sin 30 = 1 down.
TEST_P(EitherWorld, AHingeHoldsWithinItsLimitsUntilItsObjectIsDeactivated) {
  load_for_world(R"(<object name="Arm" at="2 0"><Body{D} angular_drag="3"/><BoxCollider{D}/>
                      <object name="Pin" at="-2 0"><HingeJoint{D} limits="-30 80"/></object></object>)");
  wait(3);
  EXPECT_THAT(object("Arm").position(), IsAt(1.732f, -1, 0, 0.1f));
  // Hiding the child alone must release the parent's body, which then falls nearly 5 in the second
  // that follows.
  object("Pin").hide();
  wait(1);
  EXPECT_LT(object("Arm").position().y, -4);
}

INSTANTIATE_TEST_SUITE_P(Physics, EitherWorld, testing::Values("2D", "3D"),
                         [](const auto& test) { return test.param; });

// A force of 100 on a mass of 2 for one step of 0.02 s gives a speed of 1; a force that stayed on
// would give 50 after the second. The solid is turned by 90 degrees about y, so its local z push
// comes out along world x, and the frozen y swallows the other part.
TEST_F(Physics, AForceLastsOneStepAndTurningKinematicStopsABody) {
  load(R"(<object name="Flat"><Body2D mass="2" gravity_scale="0" angular_drag="0"/><BoxCollider2D/></object>
          <object name="Solid" turn="0 90 0"><Body3D mass="2" gravity="false" max_spin="3" freeze_position="y"/><BoxCollider3D/></object>)");
  auto& flat = the<Body2D>();
  auto& solid = the<Body3D>();
  flat.add_force({100, 0});
  flat.set_spin(90);
  solid.add_force({0, 100, 100}, Space::local);
  solid.set_spin({0, 0, 50});
  wait(1);
  EXPECT_NEAR(flat.velocity().x, 1, 1e-4);
  // The 2D spin is in degrees a second, so 90 for one second is a quarter turn.
  EXPECT_NEAR(object("Flat").euler().z, 90, 2);
  EXPECT_THAT(solid.velocity(), IsAt(1, 0));
  EXPECT_LE(solid.spin().z, 3);

  // The old speed must be gone for good, not put by: if it came back with the switch to dynamic,
  // the flat body would drift by 1 in the last second.
  flat.set_kinematic(true);
  solid.set_kinematic(true);
  const Vec3 place = object("Flat").position();
  wait(1);
  flat.set_kinematic(false);
  solid.set_kinematic(false);
  wait(1);
  EXPECT_THAT(object("Flat").position(), IsNear(place, 1e-3f));
  EXPECT_THAT(solid.velocity(), IsAt(0, 0));
}

// The ground has a notch whose bottom is at y -1 below x 105. This tells the true outline from its
// hull or bounding box: from -0.5, inside the notch, the ray still has 0.5 to go.
TEST_F(Physics, A2DRayHitsTriggersAndTheGroundThatItStartsIn) {
  load(R"(<object name="Ground" at="100 0"><PolygonCollider2D points="0 0, 5 -1, 10 0, 10 -5, 0 -5"/></object>
          <object name="Zone" at="105 3"><BoxCollider2D trigger="true"/></object>
          <object name="Skipped" at="105 5" layer="Ignore Raycast"><BoxCollider2D/></object>)");
  const auto hit_from = [](Vec2 origin) {
    const RayHit2D hit = raycast_2d(origin, {0, -1}, 3);
    return hit ? fmt::format("{} {:.1f}", hit.collider->name(), hit.distance) : "nothing";
  };
  EXPECT_EQ(hit_from({105, 6}), "Zone 2.5");
  EXPECT_EQ(hit_from({105, -0.5f}), "Ground 0.5");
  // Just under the surface the start is inside the polygon, which counts as a hit at distance 0.
  EXPECT_EQ(hit_from({105, -1.01f}), "Ground 0.0");
  EXPECT_EQ(hit_from({111, 0}), "nothing");
  // The solid variant passes the trigger that stopped the first ray, and the layer mask keeps out
  // the box at height 5, so the ground 7 below is found.
  EXPECT_EQ(raycast_solid_2d({105, 6}, {0, -1}, 9, physics::default_ray_layers).collider->name(), "Ground");
}

// The first ray starts inside both the box and the sphere and must report neither. The wall's near
// face is at z 8, so from z -0.2 the distance is 8.2.
TEST_F(Physics, A3DRaySkipsWhatItStartsInAndSeesThisFramesMoves) {
  load(R"(<object name="Around"><BoxCollider3D size="2"/></object><object name="Round"><SphereCollider3D/></object>
          <object name="Zone" at="50 0 5"><SphereCollider3D trigger="true"/></object>
          <object name="Wall" at="0 0 9"><MeshRenderer><extrude points="-2 -2, 2 -2, 2 2, 0 1, -2 2" depth="2"/></MeshRenderer><MeshCollider3D/></object>)");
  const auto hit = [](Vec3 origin) {
    const RayHit3D found = raycast_3d({origin, z_axis});
    return found ? fmt::format("{} {:.1f}", found.collider->name(), found.distance) : "nothing";
  };
  EXPECT_EQ(hit({0, 0, -0.2f}), "Wall 8.2");
  // The wall's top edge dips to y 1 at x 0, so a ray at 1.5 passes between its corners. A convex
  // hull of the mesh would stop it.
  EXPECT_EQ(hit({0, 1.5f, 0}), "nothing") << "through the notch";
  // No frame runs between here and the end: the move, the hiding and the disabling must each be
  // seen by the very next ray.
  object("Zone").set_position({0, 0, 5});
  EXPECT_EQ(hit({}), "Zone 4.5");
  object("Zone").hide();
  the<MeshCollider3D>().set_enabled(false);
  EXPECT_EQ(hit({}), "nothing");
}

// The shape of a crash: a rider hinged to the 2D bike comes loose, and the bike ends up under its own 3D wreck.
TEST_F(Physics, TwoDAndThreeDBodiesShareOneTree) {
  load(R"(<object name="Ground" at="0 -0.5"><BoxCollider2D size="400 1"/><BoxCollider3D size="400 1 20"/></object>
    <object name="Bike" at="0 1 0.5"><Body2D mass="100" fixed_rotation="true"/><WheelJoint2D connected="Wheel" frequency="2"/>
      <object name="Wheel" at="0 -0.5"><Body2D mass="10"/><CircleCollider2D/></object>
      <object name="Wreck"><Body3D kinematic="true"/><BoxCollider3D/></object>
      <object name="Rider" at="0 2"><Body3D/><SphereCollider3D radius="0.3"/>
        <object name="Hand" at="0 -1"><HingeJoint3D connected="Wreck" limits="-5 5"/></object></object></object>)");
  Object &bike = object("Bike"), &wreck = object("Wreck"), &rider = object("Rider");
  // A force lasts one step, so the push has to be given again in each frame.
  for (int frame = 0; frame < 120; ++frame) {
    the<Body2D>("Bike").add_force({400, 0});
    frames();
  }
  // A spring of frequency f sags by g / (2 pi f)^2 under the weight on it; with f = 2 that is 9.81
  // / (16 pi^2), about 0.06 below the starting height of 1.
  EXPECT_NEAR(bike.position().y, 1 - 9.81f / (16 * pi * pi), 0.02f) << "the spring sags under the body's weight";
  EXPECT_GT(bike.position().x, 6);
  EXPECT_THAT(rider.position() - bike.position(), IsAt(0, 2, 0, 0.2f));

  const float crash_site = bike.position().x;
  // The 2D bodies go kinematic so that the tree, not their own physics, moves them from now on.
  // The wreck must leave the bike before the bike is put under it, or each would be the other's
  // parent.
  for (Body2D* body : bike.all_below<Body2D>()) body->set_kinematic(true);
  the<Body3D>("Wreck").set_kinematic(false);
  object("Hand").hide();
  wreck.set_parent(nullptr);
  bike.set_parent(&wreck);
  rider.set_parent(nullptr);
  wait(3);
  EXPECT_GT(wreck.position().x, crash_site + 3) << "it keeps the speed that it was carried at";
  EXPECT_NEAR(rider.position().y, 0.3f, 0.05f);
  EXPECT_THAT(bike.position(), IsNear(wreck.position(), 1e-3f));
  // The 2D body's own position must follow too, not just its object's, though it is now a 3D body
  // that carries it.
  EXPECT_THAT(Vec3(the<Body2D>("Bike").position(), 0), IsAt(wreck.position().x, wreck.position().y));
}

// The collider exists before any body does, and lies on a child. Adding the body to the parent
// must claim it, which body() shows.
TEST_F(Physics, A3DBodyAddedAtRunTimeTakesOverItsCollidersAndCanBeBlownAway) {
  load(R"(<object name="Crate" at="1 0"><object name="Shape" at="0 1"><BoxCollider3D/></object></object>)");
  wait(0.1f);
  auto& body = object("Crate").add<Body3D>();
  body.set_uses_gravity(false);
  body.sleep();
  EXPECT_TRUE(body.is_asleep());
  // The push must wake the sleeping body. The body's position is 1 from the blast, whose radius is
  // 4, so 8 * (1 - 1/4) = 6 is left: from x 1 it reaches 7 in a second.
  body.add_explosion_force(8, {}, 4, 0, Push::impulse);
  wait(1);
  EXPECT_EQ(the<BoxCollider3D>().body(), &body);
  EXPECT_THAT(object("Crate").position(), IsAt(7, 0, 0, 0.15f));
}

TEST_F(Physics, RayWheelsHoldACarUpOnTheirSpringsAndDriveAndBrakeIt) {
  load(R"(<object name="Car" at="0 1.2"><Body3D mass="100"/><BoxCollider3D size="2 0.4 1"/>
            <repeat over="-0.8, 0.8" var="x"><repeat over="-0.4, 0.4" var="z">
              <object at="{x} -0.2 {z}"><WheelCollider3D radius="0.3" suspension_distance="0.3" spring="2500" damper="600"/></object>
            </repeat></repeat></object>
          <object name="Ground" at="0 -0.5"><BoxCollider3D size="200 1 20"/></object>)");
  wait(2);
  const std::vector<WheelCollider3D*> wheels = object("Car").all_below<WheelCollider3D>();
  // The wheels hang 0.2 below the car's centre and reach 0.3 of suspension plus 0.3 of radius
  // further, which puts the unloaded car at 0.8. Each of the four springs bears about 245, and 245
  // / 2500 lowers it by 0.098.
  EXPECT_NEAR(object("Car").position().y, 0.2f + 0.6f - 100 * 9.81f / 4 / 2500, 0.01f)
      << "sunk a little into its springs";
  EXPECT_TRUE(wheels.front()->is_grounded());
  EXPECT_NEAR(wheels.front()->rpm(), 0, 3) << "it has all but settled";

  for (WheelCollider3D* wheel : wheels) wheel->motor_torque = 60;
  wait(2);
  const float speed = object("Car").get<Body3D>()->velocity().z;
  EXPECT_GT(speed, 2);
  // The speed divided by the wheel's circumference gives turns a second, times 60 turns a minute.
  // The ratio may be off by 8 percent because a driven wheel slips a little.
  EXPECT_NEAR(wheels.front()->rpm() / (speed / (2 * pi * 0.3f) * 60), 1, 0.08f) << "as the ground passes under it";

  for (WheelCollider3D* wheel : wheels) wheel->motor_torque = 0, wheel->brake_torque = 400;
  wait(2);
  EXPECT_NEAR(object("Car").get<Body3D>()->velocity().z, 0, 0.05f);
  object("Ground").hide();
  wait(0.2f);
  EXPECT_FALSE(wheels.front()->is_grounded());
}

// The ground's own friction is 0 in both rounds, so what stops the car can come only from the
// wheels' sideways stiffness. The doubled braces leave {x} and {z} for the scene's repeats after
// the stiffness is filled in.
TEST_F(Physics, RayWheelsGripAgainstASidewaysSlideAsFarAsTheirStiffnessAllows) {
  for (const float stiffness : {1.f, 0.f}) {
    // Held upright, so that the grip cannot tip it instead.
    load(fmt::format(
        R"(<object name="Car" at="0 0.8"><Body3D mass="100" freeze_rotation="x, y, z"/><BoxCollider3D size="1 0.4 2"/>
              <repeat over="-0.4, 0.4" var="x"><repeat over="-0.8, 0.8" var="z">
                <object at="{{x}} -0.2 {{z}}"><WheelCollider3D radius="0.3" suspension_distance="0.3" spring="2500"
                  damper="600" sideways_stiffness="{}"/></object>
              </repeat></repeat></object>
            <object name="Ground" at="0 -0.5"><BoxCollider3D size="200 1 200" friction="0"/></object>)",
        stiffness));
    wait(1);
    Body3D& car = *object("Car").get<Body3D>();
    // Sideways is x here, across the wheels' rolling direction. The car is fetched anew in each
    // round because the load replaces the scene.
    car.set_velocity({4, 0, 0});
    wait(1.5f);
    if (stiffness > 0) {
      EXPECT_NEAR(car.velocity().x, 0, 0.05f) << "held by its tyres";
    } else {
      EXPECT_NEAR(car.velocity().x, 4, 0.1f) << "sliding on";
    }
  }
}

}  // namespace
}  // namespace game
