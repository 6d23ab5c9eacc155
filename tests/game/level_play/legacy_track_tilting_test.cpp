/*
 * Checks the pieces that tip, turn, slide or fill a gap once something meets them. A piece's
 * script sits either on a solid box, where touch lands a wheel, or in a trigger, where pass_into
 * makes one appear; the object that moves is a separate one in many of the scenes. Each test then
 * waits past the end of the movement and reads the angle or place. Repeated touches within one
 * scene show what a piece does the second time, often after the angles have been set back by hand.
 */
#include "game/level_play/legacy_track/tilting_pieces.hpp"
#include "game/level_play/legacy_track_test.hpp"

namespace game {
namespace {

class TiltingPieces : public LegacyTrackTest {
 protected:
  /// "Piece" is a solid box, "Zone" a trigger, "Section" and "Mark" plain objects.
  void load_with(std::string_view on_piece, std::string_view on_zone = "") {
    // The zone stands 20 away from the piece, so a wheel meant for one does not meet the other.
    // Section has no collider and moves just when a script moves it.
    load(fmt::format(R"(<object name="Piece"><BoxCollider3D/>{}</object>
                        <object name="Zone" at="20 0"><BoxCollider3D trigger="true"/>{}</object>
                        <object name="Section" at="0 -10"/><object name="Mark" at="3 7 -2"/>)",
                     on_piece, on_zone));
  }
};

TEST_F(TiltingPieces, ASectionTipsForTheFrontWheelAndOnContactOnlyWhenAsked) {
  struct Case {
    bool is_collision;
    bool by_contact;
    Part part;
    float turned;
  };
  // With Iscollision false the trigger tips the section and a landing does nothing; with true a
  // landing does. Either way the rear wheel must leave it at 0.
  for (const Case& c : {Case{false, false, front, 60},
                        {false, false, rear, 0},
                        {false, true, front, 0},
                        {true, true, front, 60},
                        {true, true, rear, 0}}) {
    const auto rotateto = fmt::format(R"(<Rotateto Objecttorotate="Section" Rotateaxis="Z" Rotatevalue="60"
                                                  Timetofall="0.5" Easetyping="linear" Iscollision="{}"/>)",
                                      c.is_collision);
    // The script goes on the object that the wheel will meet, and loading again brings the section
    // back to 0 for the next case.
    c.by_contact ? load_with(rotateto) : load_with("", rotateto);
    c.by_contact ? touch(c.part, "Piece") : pass_into(c.part, "Zone");
    wait(0.6f);
    EXPECT_NEAR(angle("Section", Axis::z), c.turned, 0.01f) << c.is_collision << c.by_contact << c.part.tag;
    EXPECT_EQ(std::ranges::count(debug_lines, "Istriggered"), c.is_collision && c.turned > 0 ? 1 : 0);
    // Lines kept from this case would be counted in the next one.
    debug_lines.clear();
  }
}

TEST_F(TiltingPieces, ASectionUsesTheEaseThatItNames) {
  load_with("", R"(<Rotateto Objecttorotate="Section" Rotateaxis="x" Rotatevalue="40" Timetofall="1"/>)");
  pass_into(front, "Zone");
  // pass_into runs seven frames itself, about 0.12 s, so after this wait roughly a quarter of the
  // second has gone.
  wait(0.15f);
  // The default ease-in-out starts slowly: at a quarter of the time it is far short of a quarter of the way.
  EXPECT_GT(angle("Section", Axis::x), 1);
  // A steady turn would be at 40 * 0.25 = 10 degrees by now; the limit is 7.
  EXPECT_LT(angle("Section", Axis::x), 40 * 0.25f * 0.7f);
}

TEST_F(TiltingPieces, AFallingSectionBouncesOverAndTurnsItsGearEachTime) {
  load_with(R"(<Falloncollision Fallobj="Section" Gear="Mark" Axis="z" Value="-70" timetofinish="1"/>)");
  touch(rear, "Piece");
  wait(1.2f);
  EXPECT_NEAR(angle("Section", Axis::z), 0, 0.01f);
  touch(front, "Piece");
  wait(0.3f);
  // The gear has nearly arrived, while the section is still bouncing.
  EXPECT_GT(angle("Section", Axis::z), -65);
  EXPECT_LT(angle("Mark", Axis::y), -70);
  wait(1);
  // Both have to go back to 0, or a second fall to the same angles could not be seen. The wait
  // before it lets the first fall end, so that it does not overwrite this.
  object("Section").set_euler({});
  object("Mark").set_euler({});
  touch(front, "Piece");
  wait(1.2f);
  EXPECT_NEAR(angle("Section", Axis::z), -70, 0.01f);
  // The gear turns to -90 whatever the section's Value is.
  EXPECT_NEAR(angle("Mark", Axis::y), -90, 0.01f);
}

TEST_F(TiltingPieces, AGroupTurnsWhileItsBodyIsHeldAndFlashendEndsIt) {
  load(R"(<object name="Zone"><BoxCollider3D trigger="true"/>
            <Grouprotater Rotateobject="Section" Rotaterparent="Holder" Axis="z" Rotvalue="90" Timetofinish="0.5"
                          Group1="One" Group2="Two" Diablecollidergrp="Wall"/></object>
          <object name="Section"/>
          <object name="Holder" at="0 -20"><Body3D kinematic="true"/><BoxCollider3D/></object>
          <object name="Wall" at="0 -40"><BoxCollider3D/></object>
          <object name="One" at="5 0"><object name="Circle"><object name="circleround" at="1 0"/></object></object>
          <object name="Two"/>)");
  // Another object must not release the holder, which stays kinematic until a wheel comes.
  pass_into(stranger, "Zone");
  EXPECT_TRUE(the<Body3D>("Holder").is_kinematic());

  pass_into(rear, "Zone");
  wait(0.6f);
  EXPECT_NEAR(angle("Section", Axis::z), 90, 0.01f);
  EXPECT_FALSE(the<Body3D>("Holder").is_kinematic());
  EXPECT_FALSE(the<BoxCollider3D>("Wall").enabled());
  EXPECT_THAT(debug_lines, Contains(" nop fo time"));

  // Free now, it lets further wheels pass.
  object("Section").set_euler({});
  pass_into(front, "Zone");
  wait(0.6f);
  // The group turns once: with the holder already free, a further wheel leaves the section at the
  // 0 set by hand.
  EXPECT_NEAR(angle("Section", Axis::z), 0, 0.01f);

  pass_into({"Flashend", ""}, "Zone");
  wait(1.1f);
  Object& circle = object("circleround");
  EXPECT_EQ(circle.parent(), nullptr);
  // The circle keeps its place in the world when it is detached: 5 from One and 1 of its own make
  // 6. Keeping the local place would put it at 1.
  EXPECT_THAT(circle.position(), IsAt(6, 0));
  EXPECT_NEAR(circle.local_euler().x, 330, 0.01f);
  EXPECT_TRUE(the<Body3D>("Holder").is_kinematic());
  EXPECT_FALSE(object("Two").is_active());
  EXPECT_FALSE(the<BoxCollider3D>("Zone").enabled());
}

TEST_F(TiltingPieces, ATrackTiltsUnderTheRearWheelAndStraightens10sAfterEachDeparture) {
  // The rotation value is the angle to reach, not an addition: from 5 the track goes to 20, and
  // back to 5.
  load(R"(<object name="Piece" turn="0 0 5"><BoxCollider3D/>
            <Rotatethistrack axisname="z" rotationvalue="20" tweentime="0.5"/></object>)");
  touch(front, "Piece");
  wait(1);
  EXPECT_NEAR(angle("Piece", Axis::z), 5, 0.01f);

  Object& wheel = land(rear, "Piece");
  wait(0.6f);
  EXPECT_NEAR(angle("Piece", Axis::z), 20, 0.01f);
  take_away(wheel);
  const double first = game_time::now();
  wait(2);
  // This second visit must not cancel or delay the reset that is already counting from the first
  // departure.
  touch(rear, "Piece", 0.5f);
  const double second = game_time::now();
  wait_until(first + 9.8);
  EXPECT_NEAR(angle("Piece", Axis::z), 20, 0.01f);
  wait_until(first + 10.1);
  EXPECT_NEAR(angle("Piece", Axis::z), 5, 0.01f) << "the first departure's reset";
  // The track is straight already, so the second reset would change nothing visible; 30 makes it
  // show.
  object("Piece").set_euler({0, 0, 30});
  wait_until(second + 9.7);
  EXPECT_NEAR(angle("Piece", Axis::z), 30, 0.01f);
  wait_until(second + 10.1);
  EXPECT_NEAR(angle("Piece", Axis::z), 5, 0.01f) << "the second departure's reset";
}

TEST_F(TiltingPieces, AGroupTiltsTogetherAndStraightensToItsLastChild) {
  load(R"(<object name="Piece"><BoxCollider3D/>
            <Rotatetrack parent="Planks" axisname="z" rotationvalue="-15" tweentime="0.2"/></object>
          <object name="Planks"><object name="A" turn="0 0 3"/><object name="B" turn="0 0 8"/></object>)");
  touch(rear, "Piece", 0.3f);
  EXPECT_NEAR(angle("A", Axis::z), -15, 0.01f);
  EXPECT_NEAR(angle("B", Axis::z), -15, 0.01f);
  wait(10);
  // A began at 3, but the whole group takes the angle of B, the last child.
  EXPECT_NEAR(angle("A", Axis::z), 8, 0.01f);
  EXPECT_NEAR(angle("B", Axis::z), 8, 0.01f);
}

TEST_F(TiltingPieces, ABlockSlidesForEitherWheel) {
  // Movevalue is the height to arrive at, not a distance: from -10 the block ends at 4, not at -6.
  load_with("", R"(<Moveto Moveobj="Section" Moveaxis="y" Movevalue="4" Timetofinish="0.5"/>)");
  pass_into(stranger, "Zone");
  wait(0.6f);
  EXPECT_THAT(object("Section").position(), IsAt(0, -10));
  pass_into(rear, "Zone");
  wait(0.1f);
  // Easing in, it has hardly started.
  EXPECT_LT(object("Section").position().y, -9.5f);
  wait(0.5f);
  EXPECT_THAT(object("Section").position(), IsAt(0, 4));
}

TEST_F(TiltingPieces, AMissingPieceFillsInAlongAnAxisWrittenExactly) {
  load_with(R"(<TrackFill2 objectToMove="Section" refObject="Mark" timeTravel="0.3"/>)");
  // The rows build on each other, as the section is not put back between them: y brings it to 7, z
  // then adds -2 and x adds 3. The first three rows match no axis exactly and must leave it where
  // it was.
  const std::pair<const char*, Vec3> fills[] = {{"", {0, -10, 0}}, {"X", {0, -10, 0}}, {"xy", {0, -10, 0}},
                                                {"y", {0, 7, 0}},  {"z", {0, 7, -2}},  {"x", {3, 7, -2}}};
  for (const auto& [axis, place] : fills) {
    the<TrackFill2>().axisToMove = axis;
    touch(stranger, "Piece");
    wait(0.4f);
    EXPECT_THAT(object("Section").position(), IsNear(place, 1e-3f)) << axis;
  }
  // It goes where the mark is at the time.
  object("Mark").set_position({-4, 1, 0});
  // The axis is still x from the last row, so the section follows the mark to -4 but keeps its y
  // and z.
  touch(stranger, "Piece");
  wait(0.4f);
  EXPECT_THAT(object("Section").position(), IsAt(-4, 7, -2));
}

}  // namespace
}  // namespace game
