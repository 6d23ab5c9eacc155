/*
 * Plays out short track scenes built from markup, in which contact with a zone sets a behaviour
 * going, and checks where the moved objects are at chosen moments. ContactPieces gives the
 * behaviour to the zone itself, while Movers puts a Checktriggeraction on the zone and points it
 * at a separate mover. The visitor made by touch takes five frames of its own, which come on top
 * of the wait that follows. Two tests start with the real bike instead of a bare load, because
 * there the piece acts on the bike.
 */
#include "game/level_play/track/contact_pieces.hpp"
#include "game/level_play/track/triggered_movers.hpp"
#include "game/level_play/track/zones.hpp"
#include "game/level_play/track_test.hpp"

namespace game {
namespace {

using bike_parts::body, bike_parts::front_wheel, bike_parts::rear_wheel;

class ContactPieces : public TrackTest {
 protected:
  // Handed to zone as is_trigger, this makes a collider that blocks its visitor, so the behaviour
  // has to answer to a collision instead of a pass through.
  static constexpr bool solid = false;

  /// "Piece" and "Second" lie at the origin, and "Mark" is where they may be sent.
  void load_with(std::string_view behaviour, bool is_trigger = true) {
    // The zone stands at 50 20, far from the pieces at the origin, so the visitor cannot push them
    // and a move can only be the behaviour's doing.
    load(zone(R"(name="Zone")", behaviour, is_trigger) +
         R"(<object name="Piece"/><object name="Second"/><object name="Mark" at="4 6 8" turn="0 0 40"/>)");
  }
  static Vec3 piece() { return object("Piece").position(); }
};

TEST_F(ContactPieces, ACubeFallsAMomentAfterAWheel) {
  load(fmt::format(R"(<object name="Cube">{}</object>)", zone(R"(name="Top")", "<fallingCube/>", solid)));
  touch("Top", body);
  wait(1);
  touch("Top", rear_wheel);
  wait(0.25f);
  // One check covers both touches: the body's contact has moved nothing in its second, and the
  // wheel's fall has not yet begun after a quarter of one.
  EXPECT_THAT(object("Cube").position(), IsAt(0, 0));
  wait(1);
  EXPECT_LT(object("Cube").position().y, -5);
}

TEST_F(ContactPieces, AFillMovesAlongItsAxisAlone) {
  load_with(R"(<TrackFill objectToMove="Piece" refObject="Mark" timeTravel="0.2"/>)");
  // The rows build on each other, as the piece is not put back in between. The two rows that must
  // not move it come first, then y takes it to the mark's 6, and z adds the mark's 8 while that 6
  // stays.
  const std::pair<const char*, Vec3> moves[] = {{"w", {}}, {"", {}}, {"y", {0, 6, 0}}, {"z", {0, 6, 8}}};
  for (const auto& [axis, place] : moves) {
    // The axis is changed on the live component, so this also shows that it is read at the touch
    // and not just once at load.
    the<TrackFill>().axisToMove = axis;
    touch("Zone", "Anything");
    wait(0.3f);
    EXPECT_THAT(piece(), IsNear(place, 1e-3f)) << axis;
  }
}

TEST_F(ContactPieces, ARowFillsInTurnAsFarAsItHasMarks) {
  // Three objects share two marks. The zone itself is the third and has no mark left, so it must
  // stay at 50 20.
  load_with(
      R"(<TrackFill3 axisToMove="y" objectToMove="Piece, Second, Zone" refObject="Mark, Mark" timeTravel="0.1"/>)");
  touch("Zone", "Anything");
  frames(5);
  // Here the first piece has arrived while the second has not set out, which shows that they go
  // one after the other. With y as the axis, the mark's 4 and 8 are left out.
  EXPECT_THAT(piece(), IsAt(0, 6));
  EXPECT_THAT(object("Second").position(), IsAt(0, 0));
  wait(1);
  EXPECT_THAT(object("Second").position(), IsAt(0, 6));
  EXPECT_THAT(object("Zone").position(), IsAt(50, 20));
}

TEST_F(ContactPieces, AStepShiftsOnceAndOnlyWithItsTag) {
  load_with(R"(<steps objectToMove="Piece" xPos="3"/>)", solid);
  // The untagged touch must do nothing, and the third row repeats the second: a step that worked
  // twice would stand at 6, not 3.
  for (const auto& [tag, x] : {std::pair{"", 0.f}, {"moveObj", 3.f}, {"moveObj", 3.f}}) {
    object("Zone").set_tag(tag);
    touch("Zone", "Anything");
    wait(0.5f);
    EXPECT_THAT(piece(), IsAt(x, 0));
  }
}

TEST_F(ContactPieces, ASwingWaitsAndThenGoesAllTheWay) {
  load_with(R"(<AngleRotateTrigger objectToMove="Piece" targetObj="Mark" delay="1" duration="2"/>)");
  touch("Zone", "Anything");
  // This ends shortly before the delay of 1 is over, so the piece must not have stirred.
  wait(0.8f);
  EXPECT_THAT(piece(), IsAt(0, 0));
  // Delay and swing take 3 seconds together, and the rest is margin. Afterwards the piece has
  // taken over the mark's turn of 40 degrees as well as its place.
  wait(6);
  EXPECT_THAT(piece(), IsAt(4, 6, 8, 0.01f));
  EXPECT_NEAR(object("Piece").euler().z, 40, 0.1f);
}

TEST_F(ContactPieces, ATurningPieceStopsWhenItsTimeIsUp) {
  // The mark hangs 7 above its parent at 10 0, so a piece that ends at height 0 has headed for the
  // parent and not for the mark.
  load(fmt::format(R"(<object name="Piece">{}</object><object at="10 0"><object name="Mark" at="0 7"/></object>)",
                   zone(R"(name="Zone")", R"(<circleComponent1 targetObj="Mark" duration="0.2"/>)")));
  touch("Zone", "Anything");
  // Twice the time it may move. After three seconds it has covered 10 * (1 - e^-0.6), about 4.5;
  // had it gone on for all six, it would be near 7.
  wait(6);
  // Untagged, it heads for the mark's parent, for three seconds.
  EXPECT_THAT(piece(), IsAt(10 * (1 - std::exp(-0.2f * 3)), 0, 0, 0.05f));
}

TEST_F(ContactPieces, TheBodyLightsBothFires) {
  load_with(R"(<LighupBitches Fire1="Piece" Fire2="Second"/>)");
  touch("Zone", front_wheel);
  // The load made both objects, yet neither is found until the body comes: the front wheel's touch
  // does not bring them out.
  EXPECT_FALSE(find_object("Piece") || find_object("Second"));
  touch("Zone", body);
  EXPECT_TRUE(find_object("Piece") && find_object("Second"));
}

TEST_F(ContactPieces, TheCarrierFerriesTheBikeWaitsOutAPauseAndHandsItBack) {
  start(R"(<object name="Ferry">
             <object at="0.9 0.5" layer="Ignore Raycast"><BoxCollider2D trigger="true" size="0.2"/>
               <truckCarrier MoveObj="Ferry" backGate="Back" frontGate="Front" targetObj="Quay" posToIncrease="2"/></object>
             <object name="Back"/><object name="Front"/>
           </object><object name="Quay" at="12 0"/>)");
  EXPECT_EQ(bike().object().parent(), &object("Ferry"));
  wait(1.8f);
  // The back gate has gone up by posToIncrease while the ferry still waits at the quay.
  EXPECT_THAT(object("Back").position(), IsAt(0, 2));

  // Frames go on while game time stands still. The ferry must not leave during these 200, so its
  // wait has to count game time and not frames.
  game_time::set_scale(0);
  frames(200);
  EXPECT_THAT(object("Ferry").position(), IsAt(0, 0));
  game_time::set_scale(1);
  wait(4);
  // The front gate has travelled the 12 with the ferry and gone down by the 2 of posToIncrease,
  // which lets the bike off.
  EXPECT_THAT(object("Front").position(), IsAt(12, -2, 0, 0.11f));
  EXPECT_NEAR(bike().object().position().x, 12, 0.5f);
  EXPECT_EQ(bike().object().parent(), bike().BikeParent.get());
}

class Movers : public TrackTest {
 protected:
  // The trigger is the mover's sibling, not its child, so it stays in place when the mover leaves
  // and can be touched again.
  static std::string group_with(std::string_view mover) {
    return fmt::format(R"(<object name="Group"><object name="Mover">{}</object>{}</object>)", mover,
                       zone(R"(name="Trigger")", R"(<Checktriggeraction Refobj="Mover"/>)"));
  }
  void set_off() { touch("Trigger", front_wheel); }
  static Object& mover() { return object("Mover"); }
  static bool is_armed() { return !the<Checktriggeraction>().Isaction; }
};

TEST_F(Movers, TheTriggerFiresOnceUntilItIsReset) {
  load(group_with(R"(<Simplemove Axisname="y" Valuetomove="5" timetofinish="0.1"/>)"));
  // Puts the mover back to the origin before each action, so 5 means that this action moved it and
  // 0 that it did not, whatever went before.
  const auto height_after = [&](const auto& action) {
    mover().set_position({});
    action();
    wait(0.3f);
    return mover().position().y;
  };
  EXPECT_EQ(height_after([&] { touch("Trigger", rear_wheel); }), 0);
  EXPECT_EQ(height_after([&] { set_off(); }), 5);
  EXPECT_EQ(height_after([&] { set_off(); }), 0);
  // After the reset the trigger works once more, this time set off by a key with nothing touching
  // it.
  object("Trigger").send_upwards("Reset");
  EXPECT_EQ(height_after([&] { tap(Key::right_ctrl); }), 5);
}

TEST_F(Movers, HeldBodiesFallAndCanBePutBack) {
  // The rock lies two levels below the mover, and "Empty" has no body, so the search must go deep
  // and pass over objects without one.
  load(group_with(R"(<Enablegravity/><object name="Empty"/>
                     <object><object name="Rock" at="3 4"><Body2D/><CircleCollider2D/></object></object>)"));
  wait(1);
  set_off();
  wait(0.3f);
  // The rock has hung still for the first second, and even after the contact it is held a moment
  // longer.
  EXPECT_THAT(object("Rock").position(), IsAt(3, 4, 0, 0.01f));
  wait(1.5f);
  EXPECT_LT(object("Rock").position().y, 0);

  the<Enablegravity>().Resetagain();
  // A second without falling shows that the rock is held again and not merely moved back.
  wait(1);
  EXPECT_THAT(object("Rock").position(), IsAt(3, 4, 0, 0.01f));
  EXPECT_TRUE(is_armed());
}

TEST_F(Movers, ABouncePadThrowsTheBikeAndArmsItselfAgain) {
  start(group_with("<Bounceobj/>"));
  set_off();
  wait(0.4f);
  EXPECT_GT(bike().object().position().y, 1);
  EXPECT_FALSE(is_armed());
  wait(0.7f);
  EXPECT_TRUE(is_armed());
}

TEST_F(Movers, ALiftCarriesAsOftenAsItsListIsLong) {
  load(group_with(R"(<Moveinpath Ismove="true" Pointmove="Goal" Timetofinish="0.5" Movepos="0, 0, 0"/>)") +
       R"(<object name="Goal"/>)");
  // Movepos has three entries, so the fourth ride does not take place and the mover stays at 30.
  // The goal moves before each contact, so it must be looked up afresh each time.
  for (const float x : {10.f, 20.f, 30.f, 40.f}) {
    object("Goal").set_position({x, 1, 0});
    set_off();
    wait(1);
    EXPECT_THAT(mover().position(), IsAt(std::min(x, 30.f), 1));
  }
}

TEST_F(Movers, APathIsFollowedByItsName) {
  // The other path comes first, so taking the first one found would lead down to -9.
  load(group_with(R"(<Moveinpath Pathstring="Arc" Timetofinish="2"/>)") +
       R"(<object><TweenPath name="Other" points="0 -9"/><TweenPath name="Arc" points="5 5, 10 0"/></object>)");
  set_off();
  // With the frames of the touch this is about half of the 2 seconds, when the mover should be
  // passing the middle point.
  wait(0.95f);
  EXPECT_THAT(mover().position(), IsAt(5, 5, 0, 0.4f));
  wait(1.2f);
  EXPECT_THAT(mover().position(), IsAt(10, 0));
  EXPECT_FALSE(is_armed());
}

TEST_F(Movers, ASledPushesItselfUpToItsSpeedOnceStarted) {
  // The floor's name holds a bracket followed by a quote, which would end a plain raw string,
  // hence the xml delimiter.
  load(group_with(R"(<Body2D/><BoxCollider2D friction="0"/><Movefwd Maxspeed="3"/>)") +
       R"xml(<object name="Constant (4)" at="0 -1"><BoxCollider2D size="80 1"/></object>)xml");
  wait(2);
  EXPECT_NEAR(mover().position().x, 0, 0.01f);
  set_off();
  wait(2);
  EXPECT_NEAR(the<Body2D>("Mover").velocity().x, 3, 0.15f);
}

TEST_F(Movers, ATurnIsEvenAndMaySlideToo) {
  load(group_with(R"(<Rotatobjectto Anglevalue="80" Timetofinish="2" delayvalue="1" MoveX="true" Xamout="7"/>)"));
  set_off();
  // About 2 seconds in, the delay of 1 is over and half of the turn's 2 seconds has gone, so an
  // even turn stands at 40 of its 80 degrees. The slide of 7 is complete by then.
  wait(1.95f);
  EXPECT_NEAR(mover().euler().z, 40, 3);
  EXPECT_THAT(mover().position(), IsAt(7, 0));
}

}  // namespace
}  // namespace game
