/*
 * Covers small unrelated components, from text printed at the start to touch picking, collision
 * flags and a walk to a goal. Each test loads just the objects it needs and looks at debug_lines,
 * static flags or positions.
 */
#include "game/foundation/leftovers/leftovers.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

class Leftovers : public GameTest {};

TEST_F(Leftovers, PrintWhatTheyPrintWhenTheyStart) {
  load(R"(<object name="Sum"><dummyClass/></object><object name="Words"><trimspace/></object>
          <object name="Other"><trimspace Str1=" a b  c "/></object>)");
  EXPECT_THAT(debug_lines, Contains("55"));
  EXPECT_THAT(debug_lines, Contains("Iamlegend"));
  EXPECT_THAT(debug_lines, Contains("abc"));
  EXPECT_EQ(dummyClass::FindDifference(4, -3), 7);
  // The distance between the two ends of int is 4294967295, more than an int can hold, so the
  // subtraction has to be done in a wider type.
  EXPECT_EQ(dummyClass::FindDifference(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()), 4294967295);
}

// The name must begin with "Level", as "Stage12" gives nothing, and the whole rest must be a
// number, as "Level3a" gives nothing either. A minus sign is accepted.
TEST_F(Leftovers, GotolevelReadsTheNumberAfterTheFirstFiveCharacters) {
  for (const auto& [name, level] : {std::pair<std::string_view, std::optional<int>>{"Level12", 12},
                                    {"Level", {}},
                                    {"LevelX", {}},
                                    {"Level3a", {}},
                                    {"Stage12", {}},
                                    {"Level-3", -3}}) {
    EXPECT_EQ(Gotolevel::level_in(name), level) << name;
  }
}

TEST_F(Leftovers, GotolevelTellsTheLevelUnderAPress) {
  load(R"(<object name="Cam" at="0 0 -10"><Camera/></object><object name="Picker"><Gotolevel Cam="/Cam"/></object>
          <object name="Level12"><BoxCollider3D size="4 4 1"/></object>)");
  // The middle of a 1280 by 720 screen, where the camera looks straight at the box around the
  // origin.
  tap({640, 360});
  EXPECT_THAT(debug_lines, Contains("i value 12"));
}

TEST_F(Leftovers, CollisionTesterKeepsTheRearFlagButClearsTheFrontOne) {
  // The wheels start 0.1 above the floor, whose top is at 0.5, and so come to rest on it well
  // within the second.
  load(R"(<object name="Floor"><BoxCollider2D size="20 1"/><CollisionTester2D/></object>
          <object name="coll_rear_wheel" at="-2 1"><Body2D mass="1"/><CircleCollider2D radius="0.4"/></object>
          <object name="coll_front_wheel" at="2 1"><Body2D mass="1"/><CircleCollider2D radius="0.4"/></object>)");
  wait(1);
  EXPECT_TRUE(CollisionTester2D::rear_collided);
  object("coll_front_wheel").hide();
  object("coll_rear_wheel").hide();
  wait(0.2f);
  // Both wheels have left the floor, yet only the front flag follows. Code that reads the rear
  // flag learns that the wheel has touched at some time, not that it touches now.
  EXPECT_TRUE(CollisionTester2D::rear_collided);
  EXPECT_FALSE(CollisionTester2D::front_collided);
}

// Veil comes after Target and covers it completely, so the tap reaches the button only because
// GraphicIgnoreRaycast reports no place on Veil as valid for a touch.
TEST_F(Leftovers, AButtonUnderAnElementThatIgnoresTouchesTakesThem) {
  load(R"(<object name="Canvas"><Canvas/>
            <object name="Target" size="300 200"><Panel/><Button tap="Object.hide@/Canvas/Target"/></object>
            <object name="Veil" size="600 400"><Panel colour="#000000 0.3"/><GraphicIgnoreRaycast/></object>
          </object>)");
  tap({640, 360});
  EXPECT_FALSE(object("Target").is_active());
  EXPECT_FALSE(GraphicIgnoreRaycast::IsRaycastLocationValid({640, 360}, nullptr));
}

TEST_F(Leftovers, GizmoMarksTheCentreOfMassApart) {
  load(R"(<object name="COM"><Gizmo/></object><object name="Other"><Gizmo/></object>)");
  EXPECT_TRUE(the<Gizmo>("COM").marker().is_sphere);
  EXPECT_FLOAT_EQ(the<Gizmo>("COM").marker().size, 0.01f);
  EXPECT_FALSE(the<Gizmo>("Other").marker().is_sphere);
}

TEST_F(Leftovers, TheHorseWalksToItsGoal) {
  load(R"(<object name="Goal" at="7 0 0"/><object name="Horse"><Horsetarget goal="/Goal"/></object>)");
  wait(1);
  EXPECT_THAT(object("Horse").position(), IsAt(3.5f, 0, 0, 0.1f));
  // At 3.5 units a second three seconds would carry it to 10.5, so this also shows that it stops
  // at the goal.
  wait(2);
  EXPECT_THAT(object("Horse").position(), IsAt(7, 0));
}

}  // namespace
}  // namespace game
