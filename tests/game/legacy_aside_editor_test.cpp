/*
 * Tests the older editor's remains: the screen at the end of a ride, the tutorial flag, the strip
 * of shapes and the dragging of objects. The end screen takes its input from static fields that
 * the ride leaves behind, so the fixture fills those before it enters the scene. Results are read
 * from settings, labels, positions and the debug lines. The strip and drag tests feed presses and
 * moves frame by frame, because the outcome depends on how long a finger rests and how far it
 * goes.
 */
#include "game/editor/legacy/drag_leftovers.hpp"
#include "game/editor/legacy/shape_strip.hpp"
#include "game/editor/legacy/test_ride_end.hpp"
#include "game/editor/scene/editor_camera.hpp"
#include "game/editor/scene/main_view.hpp"
#include "game/editor/tutorial/older_tutorial.hpp"
#include "game/garage/legacy/legacy_menu.hpp"
#include "game/level_play/legacy/level_target.hpp"
#include "game/level_play/legacy_track/lifts.hpp"
#include "game/riding/legacy/bike_triggers.hpp"
#include "game/riding/legacy/motorcycle.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

// Several tests count debug lines instead of looking for one, since what they prove is that
// something happened once or not at all.
class OlderEditor : public GameTest {
 protected:
  // The three statics must be set before the scene is entered, because the end screen works out
  // its score and pays as it starts. Calling this again runs a second ride on the same stored
  // cash.
  void end_ride(int length_class, int rest_seconds, int flips) {
    Menu::lvldistance = length_class;
    Leveltarget::roundedRestSeconds = rest_seconds;
    Motorcycle_Controller::score = flips;
    enter("legacy_aside/end_screen");
    frames(2);
  }
  static std::string text_of(std::string_view name) { return the<ScreenText>(name).text; }
  int lines_with(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(
        debug_lines, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
  }
  // The finger is still down when this returns, so the caller has to release it.
  void hold(Vec2 at, int frames_held) {
    input::feed::press(0, at);
    frames(frames_held);
  }
};

TEST_F(OlderEditor, TheTimeBonusGoesByTheLengthClass) {
  struct Case {
    int length_class, rest_seconds;
    std::optional<int> bonus;
  };
  // In class 1 the bonus drops from 3000 to 1000 between 39 and 40 seconds, in class 2 between 109
  // and 110. A negative rest still earns the higher bonus. Classes 0 and 4 give no value at all,
  // which is not the same as a bonus of 0.
  for (const Case c : {Case{1, 0, 3000},
                       {1, 39, 3000},
                       {1, 40, 1000},
                       {1, 60, 1000},
                       {2, 109, 3000},
                       {2, 110, 1000},
                       {2, 120, 1000},
                       {3, 233, 3000},
                       {3, 174, 1000},
                       {3, 240, 1000},
                       {2, -109, 3000},
                       {0, 0, {}},
                       {4, 0, {}}}) {
    EXPECT_EQ(Levelcomplete::time_bonus(c.length_class, c.rest_seconds), c.bonus)
        << c.length_class << " " << c.rest_seconds;
  }
}

TEST_F(OlderEditor, TheScreenPaysHalfItsTotalIntoTheCash) {
  settings::set_int("Cash", 1000);
  end_ride(2, 0, 5);
  EXPECT_EQ(text_of("Timebonus"), "3000");
  EXPECT_EQ(text_of("Flipsscore"), "50");
  // 3000 for time, 50 for five flips and a further 1000 make 4050. Half of that, 2025, goes on top
  // of the 1000 in the store and gives 3025.
  EXPECT_EQ(text_of("Totallevelscore"), "4050");
  EXPECT_EQ(settings::get_int("Cash"), 3025);
  EXPECT_EQ(text_of("Cash"), "3025");
  EXPECT_TRUE(Leveltarget::isreset);

  // Outside the three classes the authored bonus stands, and counts.
  end_ride(7, 0, 0);
  EXPECT_EQ(text_of("Timebonus"), "1000");
  EXPECT_EQ(text_of("Totallevelscore"), "2000");
  // The total is now 1000 + 1000 = 2000, and its half is added to the 3025 from the first ride.
  EXPECT_EQ(settings::get_int("Cash"), 4025);
}

TEST_F(OlderEditor, PublishingWaitsForTheTermsAndHappensOnce) {
  end_ride(1, 0, 0);
  // The terms start out accepted, so the first tap withdraws them and the second gives them back.
  tap_texture("Selectbutton");
  EXPECT_EQ(the<ScreenTexture>("Selectbutton").texture->name(), "Deselect");
  EXPECT_FALSE(the<Levelcomplete>().TermsAccepted);
  wait(0.6f);
  EXPECT_LT(object("Fb").opacity(), 0.3f) << "dimmed";
  // While the terms are not accepted the button is dimmed, and a tap on it must not publish.
  tap_texture("Fb");
  EXPECT_FALSE(the<Levelcomplete>().savedtoServer);

  tap_texture("Selectbutton");
  EXPECT_EQ(the<ScreenTexture>("Selectbutton").texture->name(), "Select");
  wait(0.6f);
  EXPECT_NEAR(object("Fb").opacity(), 0.5f, 0.01f);
  tap_texture("Fb");
  EXPECT_TRUE(the<Levelcomplete>().savedtoServer);
  tap_texture("Fb");
  // The line is written on publishing, so a count of 1 after two taps shows that the second did
  // nothing.
  EXPECT_EQ(lines_with("aaaa"), 1);
  wait(2.5f);
  EXPECT_LT(object("Fb").position().x, -1) << "slid away";
  EXPECT_LT(object("Next").position().y, -1);
}

TEST_F(OlderEditor, NextLeadsBackIntoTheEditorAndEndsTheScreen) {
  end_ride(1, 0, 0);
  // Both flags are raised by hand, so the checks below prove that Next clears them.
  MainView::nowinTestMode = true;
  BodyTriggerCs::Islevelcompleted = true;
  tap_texture("Next");
  EXPECT_FALSE(MainView::nowinTestMode);
  EXPECT_FALSE(BodyTriggerCs::Islevelcompleted);
  EXPECT_TRUE(the<Camera>("Camera").enabled());
  EXPECT_NE(object("Camera").get<RTCameraController>(), nullptr);
  EXPECT_FALSE(the<Camera>("Completecamera").enabled());
  EXPECT_FALSE(the<Loopmove>("Completecamera").enabled());
  EXPECT_THAT(object("Levelcompletesetup").position(), IsAt(-1000, 0));
  EXPECT_NEAR(object("Levelcompleteobj").position().x, -1.5f, 1e-4f);
  EXPECT_TRUE(the<ScreenTexture>("Editbutton").enabled());
  EXPECT_FALSE(the<ScreenTexture>("Home").enabled());
  EXPECT_EQ(object("Levelcompleteobj").get<Levelcomplete>(), nullptr);
  // Replay, by contrast, sets this back to 0, and the sizes are then fitted again.
  EXPECT_EQ(Levelcomplete::i, 1) << "Next keeps the fitted sizes";
  // These must lie wholly outside the screen, so their overlap with it has to be empty, not just
  // small.
  for (const std::string_view name : {"Home", "Replay", "Createnew", "Fb", "Share"})
    EXPECT_TRUE(the<ScreenTexture>(name).screen_rect().overlap(screen::rect()).empty()) << name << " is off the screen";
}

TEST_F(OlderEditor, ARideAfterAReplayFitsTheTexturesFromTheirAuthoredSizes) {
  screen::state.size = {1024, 768};
  end_ride(1, 0, 0);
  const Rect fitted = the<ScreenTexture>("Next").inset;
  // 1024 is 0.8 of 1280, so the authored width of 360 comes out at 288.
  EXPECT_NEAR(fitted.width, 360 * 0.8f, 0.01f);
  tap_texture("Replay");
  EXPECT_EQ(Levelcomplete::i, 0);
  frames(1);
  // The older editor shows the same screen at the end of the next ride.
  object("Levelcompleteobj").set_position({0, 0, 0});
  // A new component on the same object stands for the next ride. If it fitted the already fitted
  // size, the width would shrink again, from 288 to about 230.
  object("Levelcompleteobj").add<Levelcomplete>();
  frames(2);
  EXPECT_EQ(the<ScreenTexture>("Next").inset, fitted);
  EXPECT_TRUE(the<ScreenTexture>("Next").enabled());
}

TEST_F(OlderEditor, ATextureWithoutAWidthKeepsItsInset) {
  load(R"(<object name="Flat"><ScreenTexture inset="4 4 0 50"/></object>)");
  ScreenTexture& flat = the<ScreenTexture>("Flat");
  // With a width of 0 the call must leave all four numbers alone, and the counter stays at 0 as
  // well.
  Levelcomplete::fit_from_authored(flat);
  EXPECT_EQ(flat.inset, (Rect{4, 4, 0, 50}));
  EXPECT_EQ(Levelcomplete::i, 0);
}

TEST_F(OlderEditor, AScreenWithoutItsControlsTakesTapsWithoutFault) {
  load(R"(<object name="Levelcompleteobj"><Levelcomplete/></object>)");
  // One tap near each of two opposite corners and one in the middle, with none of the buttons,
  // labels or cameras in the scene.
  for (const Vec2 at : {Vec2{10, 10}, Vec2{640, 360}, Vec2{1270, 710}}) tap(at);
  EXPECT_EQ(settings::get_int("Cash"), 2000) << "the bonus counts without a label to show it";
}

TEST_F(OlderEditor, HomeAndNewLevelLeaveForTheMenu) {
  // Leaving needs a scene of this name to go to, so an empty one is put in place first.
  add_scene("Menu");
  end_ride(1, 0, 0);
  tap_texture("Createnew");
  EXPECT_EQ(scenes::active_name(), "Menu");
  EXPECT_TRUE(Menu::Iscreatenew);
  EXPECT_FALSE(Menu::islevelcomplete);
  EXPECT_EQ(Levelcomplete::i, 0);

  // The first tap left the scene, so Home needs an end screen of its own.
  end_ride(1, 0, 0);
  BodyTriggerCs::EditorlevelComplete = true;
  tap_texture("Home");
  EXPECT_EQ(scenes::active_name(), "Menu");
  EXPECT_FALSE(BodyTriggerCs::EditorlevelComplete);
}

TEST_F(OlderEditor, TheOlderTutorialEndsWithItsScene) {
  load(R"(<object name="Arrow"><ScreenTexture/></object><object name="Popup"><ScreenTexture/></object>
          <object><TutorialCheck helpArrow="Arrow" MainPopUp="Popup"/></object>)");
  EXPECT_TRUE(TutorialCheck::inTutorialMoode);
  // The flag is static and outlives the object that raised it. It has to be cleared as the scene
  // goes, or the next one would still behave as if in the tutorial.
  load("");
  frames(1);
  EXPECT_FALSE(TutorialCheck::inTutorialMoode) << "placing is free again";
}

TEST_F(OlderEditor, AStillPressOnTheStripPicksTheShapeUnderItOnce) {
  enter("legacy_aside/shape_strip");
  const Vec2 curve = the<ScreenTexture>("Item_2").screen_rect().centre();
  hold(curve, 5);
  EXPECT_EQ(lines_with("clicked obj:"), 0) << "not before the sixth frame";
  // Nine frames in all take the press past the sixth, where the pick is made. Holding on adds no
  // second pick.
  frames(4);
  input::feed::release(0);
  frames(2);
  EXPECT_THAT(debug_lines, Contains("clicked obj: Curve90"));
  EXPECT_EQ(lines_with("clicked obj:"), 1);

  // A press that keeps moving is a fling, never a pick.
  input::feed::press(0, curve);
  // Twelve frames are twice what a pick needs, so it is the three pixels of movement a frame that
  // prevent it, not a press that is too short.
  for (int i = 1; i <= 12; ++i) {
    input::feed::move(0, curve - Vec2{3.f * static_cast<float>(i), 0});
    frames(1);
  }
  input::feed::release(0);
  frames(2);
  EXPECT_EQ(lines_with("clicked obj:"), 1);
}

TEST_F(OlderEditor, AFlungStripStopsAtItsEnds) {
  enter("legacy_aside/shape_strip");
  // A drag of 1500 pixels is wider than the screen, and the wait lets the coasting end. The strip
  // must then rest exactly on its limit, -2 to the left and 0 to the right.
  const auto fling = [&](float by) {
    input::feed::press(0, {640, 650});
    frames(1);
    input::feed::move(0, {640 + by, 650});
    frames(1);
    input::feed::release(0);
    wait(2);
  };
  fling(-1500);
  EXPECT_FLOAT_EQ(object("InventoryDisplay").position().x, -2);
  fling(1500);
  EXPECT_FLOAT_EQ(object("InventoryDisplay").position().x, 0);
}

TEST_F(OlderEditor, TheOlderTutorialHoldsTheStripButAtItsTwelfthStep) {
  enter("legacy_aside/shape_strip");
  TutorialCheck::inTutorialMoode = true;
  for (const int step : {3, 12}) {
    TutorialCheck::HelpCount = step;
    // Starting between the two ends leaves room to move, so a strip that stands still is being
    // held and not stopped by its limit.
    object("InventoryDisplay").set_position({-1, 0, 0});
    input::feed::press(0, {640, 650});
    frames(1);
    input::feed::move(0, {540, 650});
    frames(1);
    // The same drag must leave the strip at -1 in step 3 and move it in step 12.
    EXPECT_EQ(object("InventoryDisplay").position().x == -1, step == 3) << step;
    input::feed::release(0);
    frames(2);
  }
}

class Drags : public OlderEditor {
 protected:
  // Turns an object's world position into the screen point where a finger has to press.
  Vec2 on_screen(std::string_view name) { return Vec2{Camera::main()->world_to_screen(object(name).position())}; }
};

TEST_F(Drags, TheCrateFollowsOnlyUpAndDownAndItsProbeSeesItsNeighbour) {
  enter("legacy_aside/drags");
  const Vec2 from = on_screen("Crate");
  input::feed::press(0, from);
  frames(2);
  EXPECT_EQ(snapper::iammoving.get(), &object("Crate"));
  EXPECT_TRUE(MainView::OjbDragging);
  // The finger goes 200 pixels sideways and 50 up. The crate keeps its x of -2 and takes up the
  // height alone.
  input::feed::move(0, from + Vec2{200, 50});
  wait(0.2f);
  EXPECT_NEAR(object("Crate").position().x, -2, 1e-4f);
  EXPECT_NEAR(object("Crate").position().y, 2, 0.05f);
  EXPECT_THAT(debug_lines, Contains("Near Right..==Neighbour"));
  EXPECT_EQ(lines_with("Near Left"), 0) << "nothing else is tagged";
  input::feed::release(0);
  frames(2);
  EXPECT_FALSE(the<Drag2>("Crate").canMove);
  EXPECT_FALSE(MainView::OjbDragging);
  // The finger moves on after the release. The crate must stay at 2, which shows that it follows
  // the press and not the pointer.
  input::feed::move(0, from + Vec2{0, 200});
  frames(2);
  EXPECT_NEAR(object("Crate").position().y, 2, 0.05f) << "the drag is over";
}

TEST_F(Drags, TheBallKeepsUnderTheFingerAtItsOwnDepth) {
  enter("legacy_aside/drags");
  const Vec2 from = on_screen("Ball");
  input::feed::press(0, from);
  frames(2);
  input::feed::move(0, from + Vec2{300, -100});
  frames(2);
  const Vec3 ball = object("Ball").position();
  EXPECT_NEAR(ball.z, 0, 1e-4f);
  // Projecting the ball back to the screen must give the finger's point to within a pixel, while
  // its depth stays at 0.
  EXPECT_NEAR(glm::distance(on_screen("Ball"), from + Vec2{300, -100}), 0, 1);
  EXPECT_TRUE(the<myDrag>("Ball").isBeingDrag);
  input::feed::release(0);
  frames(1);
  EXPECT_FALSE(the<myDrag>("Ball").isBeingDrag);
}

}  // namespace
}  // namespace game
