/*
 * Checks the canvas widgets, pointer input, scrolling lists, colliders and screen textures by
 * feeding fingers, keys and text and reading what they set off. Markup attributes such as tap and
 * changed name a Probe method, whose entries come back through Probe::take, prefixed with the name
 * of the probe's object, P on the canvas. Input that is fed in takes effect as frames run, so the
 * tests step frames before they look. Unless a test resizes it, the window is 1280 by 720 pixels,
 * counted from the bottom left, with the canvas centre at 640, 360.
 */
#include "support/game_test.hpp"
#include "support/probe.hpp"

namespace game {
namespace {

class Ui : public GameTest {
 protected:
  void load_canvas(std::string_view objects) {
    load(fmt::format(R"(<object name="P"><Canvas/><Probe/>{}</object>)", objects));
    // Drops what loading wrote, so that the tests compare only their own entries.
    Probe::take();
  }
  static Vec2 middle_of(std::string_view name) { return the<Widget>(name).screen_rect().centre(); }
  void drag(int finger, Vec2 from, Vec2 to) {
    input::feed::press(finger, from);
    // The finger moves in four steps with a frame before each, so the press is seen before the
    // first move. Quarters are exact in a float, so the last share is exactly 1 and the drag ends
    // on its target.
    for (float share = 0.25f; share <= 1; share += 0.25f) {
      frames();
      input::feed::move(finger, engine::lerp(from, to, share));
    }
    frames(2);
    input::feed::release(finger);
    frames();
  }
};

TEST_F(Ui, WorldCoordinatesArePixelsAndAnchorsFollowTheWindow) {
  load_canvas(R"(<object stretch="both"><object name="Corner" anchor="top-right" at="-64 -64" size="88"/></object>
                 <object name="Middle" at="100 0"/>)");
  EXPECT_THAT(object("Corner").position(), IsAt(1216, 656));
  // This entrance is still running when the window changes, yet the rect is expected at its
  // anchored place.
  move_from(object("Corner"), {.y = 2000, .time = 5});
  // The canvas grows by the smaller of 3200 / 1280 = 2.5 and 1440 / 720 = 2, so the corner lies
  // 128 in from each edge and measures 176. At 1024 by 768 the factor is 0.8, and 64 becomes 51.2.
  screen::state.size = {3200, 1440};
  frames();
  EXPECT_EQ(the<Widget>("Corner").screen_rect(), (Rect{2984, 1224, 176, 176}));
  EXPECT_THAT(object("Middle").position(), IsAt(1800, 720));
  screen::state.size = {1024, 768};
  frames();
  EXPECT_THAT(clone(object("Corner"), {object("Corner").parent()}).position(), IsAt(972.8f, 716.8f));
}

TEST_F(Ui, ButtonsTakeAFingerEachAndAlwaysRelease) {
  // The raw string needs its own delimiter, because a bracket followed by a quote inside the
  // markup would end a plain one.
  load_canvas(R"x(<repeat over="L, R"><object name="{i}" at="{i_index * 300} 0" size="100">
      <Button press="Probe.note({i} down)" release="Probe.note({i} up)" tap="Probe.note({i} tap)"/></object></repeat>)x");
  game_time::set_scale(0);
  input::feed::press(1, middle_of("L"));
  input::feed::press(2, middle_of("R"));
  // The first finger goes down and up before any frame has run, and the button must still hear
  // press, release and tap in that order.
  input::feed::release(1);
  frames(2);
  EXPECT_THAT(Probe::take(), ElementsAre("P.L down", "P.R down", "P.L up", "P.L tap"));
  object("R").hide();
  frames();
  EXPECT_THAT(Probe::take(), ElementsAre("P.R up")) << "hidden under the finger";
  drag(1, middle_of("L"), {0, 0});
  EXPECT_THAT(Probe::take(), ElementsAre("P.L down", "P.L up")) << "lifted elsewhere";
}

TEST_F(Ui, CoversBlockTapsUnlessTheyLetThemThroughAndRawPressesAlwaysArrive) {
  load_canvas(R"(<object name="B" size="100"><Button tap="Probe.ping"/></object>
                 <object name="Cover" stretch="both"><Panel/></object>)");
  const auto pings_on_tap = [&] {
    tap(middle_of("B"));
    // The release is reported whether or not a button took the tap, and still holds when tap
    // returns.
    EXPECT_TRUE(input::pointer_released());
    return Probe::take().size();
  };
  EXPECT_EQ(pings_on_tap(), 0U);
  the<Panel>().blocks_taps = false;
  EXPECT_EQ(pings_on_tap(), 1U);
  the<Button>().interactable = false;
  EXPECT_EQ(pings_on_tap(), 0U);
  frames();
  EXPECT_EQ(input::pointer(), middle_of("B")) << "the pointer keeps its place";
}

TEST_F(Ui, AFingerThatIsOnlyATouchLeavesThePointerToTheMouse) {
  load_canvas(R"(<object name="B" size="100"><Button tap="Probe.ping"/></object>)");
  // Unlike press, this adds a touch without holding the pointer, which stays free for the tap
  // below.
  input::feed::press_touch(7, {5, 5});
  frames();
  EXPECT_THAT(input::touches(), testing::SizeIs(1));
  EXPECT_FALSE(input::pointer_held());
  tap(middle_of("B"));
  EXPECT_EQ(Probe::take().size(), 1U) << "a tap while the touch is held";
  input::feed::release(7);
  frames(2);
  EXPECT_THAT(input::touches(), IsEmpty());
}

TEST_F(Ui, AListScrollsByADragThatBeginsOnAButtonAndByItsBar) {
  load_canvas(R"x(<object name="Bar" at="300 0" size="20 200"><Slider vertical="true"/></object>
    <object size="200"><Mask/><ScrollList content="Rows" bar="Bar"/>
      <object name="Rows" size="0"><Grid cell="200 100" columns="1"/>
        <repeat count="6"><object name="Row{i}" size="200 100"><Button tap="Probe.count({i})"/></object></repeat>
      </object></object>)x");
  frames();
  // The view spans y from 260 to 460, so this hits the first row, while 210 lies on the third,
  // outside the mask.
  tap({640, 410});
  tap({640, 210});
  EXPECT_THAT(Probe::take(), ElementsAre("P.0")) << "the third row is masked";
  // Six rows of 100 in a view of 200 leave 400 to scroll, so dragging up by 100 moves the bar to
  // 0.25. The button where the drag began must not count it as a tap.
  drag(0, {640, 300}, {640, 400});
  EXPECT_THAT(Probe::take(), IsEmpty());
  EXPECT_NEAR(the<Slider>().value(), 0.25f, 1e-3);
  the<Slider>().set_value(1);
  frames();
  tap({640, 310});
  EXPECT_THAT(Probe::take(), ElementsAre("P.5"));
}

TEST_F(Ui, AListTakesUpWhereItsContentIsMovedFromElsewhere) {
  load_canvas(R"x(<object name="Bar" at="300 0" size="20 200"><Slider vertical="true"/></object>
    <object size="200"><Mask/><ScrollList content="Rows" bar="Bar"/>
      <object name="Rows" size="0"><Grid cell="200 100" columns="1"/>
        <repeat count="6"><object name="Row{i}" size="200 100"><Button tap="Probe.count({i})"/></object></repeat>
      </object></object>)x");
  frames();
  Object& rows = object("Rows");
  // Moving the content by 300 of its 400 puts the bar at 0.75 and the fifth row, numbered 4, at
  // the bottom of the view.
  rows.set_local_position(rows.local_position() + Vec3{0, 300, 0});
  frames();
  EXPECT_NEAR(the<Slider>().value(), 0.75f, 1e-3);
  tap({640, 310});
  EXPECT_THAT(Probe::take(), ElementsAre("P.4"));
  rows.set_local_position(rows.local_position() + Vec3{0, 5000, 0});
  frames();
  EXPECT_NEAR(the<Slider>().value(), 1, 1e-3) << "no further than its end";
}

TEST_F(Ui, AListThatIsShownTakesUpAMoveBeforeItsFirstFrame) {
  load_canvas(R"x(<object name="Bar" at="300 0" size="20 200"><Slider vertical="true"/></object>
    <object name="List" size="200" active="false"><Mask/><ScrollList content="Rows" bar="Bar"/>
      <object name="Rows" size="0"><Grid cell="200 100" columns="1"/>
        <repeat count="6"><object name="Row{i}" size="200 100"/></repeat>
      </object></object>)x");
  frames();
  // The rows are moved after the list is shown but before it has run a frame, and the 100 must
  // count as scrolling rather than as their starting place.
  object("List").show();
  // Unscrolled, the rows' top meets the list's: 100 - 300.
  object("Rows").set_local_position({0, -200 + 100, 0});
  frames();
  EXPECT_NEAR(the<Slider>().value(), 0.25f, 1e-3);
}

TEST_F(Ui, AListShowsItsBarOnlyWhileThereIsSomethingToScroll) {
  load_canvas(R"x(<object name="Bar" at="300 0" size="20 200"><Slider vertical="true"/></object>
    <object size="200"><Mask/><ScrollList content="Rows" bar="Bar"/>
      <object name="Rows" size="0"><Grid cell="200 100" columns="1"/>
        <repeat count="2"><object name="Row{i}" size="200 100"/></repeat>
      </object></object>)x");
  frames();
  EXPECT_FALSE(object("Bar").is_active()) << "two rows fit the view";
  // A third row makes 300 of content in a view of 200, so there is something to scroll.
  clone(object("Row0"), {.parent = &object("Rows")});
  frames(2);
  EXPECT_TRUE(object("Bar").is_active());
}

TEST_F(Ui, TogglesAndTextFieldsHandOnTheirValues) {
  load_canvas(
      R"x(<object name="T" at="-300 0" size="100"><Toggle on_mark="Tick" changed="Probe.flag(?)"/><object name="Tick"/></object>
                  <object name="F" size="200 50"><TextField limit="3" submitted="Probe.note(?)"/></object>)x");
  EXPECT_FALSE(object("Tick").is_active());
  // No field has been tapped yet, so this text must go nowhere.
  input::feed::text("ignored");
  tap(middle_of("T"));
  EXPECT_TRUE(object("Tick").is_active());
  tap(middle_of("F"));
  // The limit counts letters and not bytes: three are kept, accents included, and backspace leaves
  // two.
  input::feed::text("aéîou");
  frames();
  tap(Key::backspace);
  tap(Key::enter);
  EXPECT_THAT(Probe::take(), ElementsAre("P.True", "P.aé"));
}

TEST_F(Ui, CollidersHearOfPressesThatNoCanvasTakes) {
  load(R"(<object at="0 0 -10"><Camera/></object><object name="Solid" at="-2 0"><BoxCollider3D/><Probe/></object>
          <object name="Flat" at="2 1"><BoxCollider2D/><Probe/></object>)");
  Probe::take();
  for (const char* name : {"Solid", "Flat"}) tap(the<Camera>().world_to_screen(object(name).position()));
  // The middle of the screen lies between the two colliders, so this tap must add no entry.
  tap({640, 360});
  EXPECT_THAT(Probe::take(), ElementsAre("Solid.press", "Solid.release", "Flat.press", "Flat.release"));
}

TEST_F(Ui, ScreenTexturesCountFromTheBottomAndTheGuiFromTheTop) {
  load(
      R"(<object name="A" at="0.5 0.25" scale="-0.05 0 0"><ScreenTexture inset="10 0 164 50"/><Probe chatty="true"/></object>)");
  const auto& texture = the<ScreenTexture>();
  // The place is 640, 180. The width is 164 - 0.05 * 1280 = 100, and half of the 64 lost shifts
  // the left edge: 640 + 10 + 32 = 682.
  EXPECT_EQ(texture.screen_rect(), (Rect{682, 180, 100, 50}));
  EXPECT_TRUE(texture.contains({682, 180}));
  // The right edge at 782 and the top edge at 230 no longer belong to the texture, while its left
  // and bottom edges do.
  EXPECT_FALSE(texture.contains({782, 200}) || texture.contains({700, 230}));

  int taps = 0;
  Probe::hooks["A.gui"] = [&](Probe&) { taps += gui::button({0, 0, 100, 40}, "Top left"); };
  tap({50, 20});
  EXPECT_EQ(taps, 0);
  // 700 from the bottom is 20 from the top, inside the button's 40.
  tap({50, 700});
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace game
