/*
 * Drives the swipe control and the two picture displays fed by it through simulated fingers, then
 * reads back what they hold and paint. A drag moves smoothValue continuously in pixels over the
 * step distance, and currentValue is the whole step it settles on. The first fixture builds a bare
 * control with a known active area; the second enters whole scenes or loads a column and inspects
 * the list of painted items. Each test loads its scene and waits before it touches the screen.
 */
#include "game/foundation/input/swipe_control.hpp"
#include "game/foundation/input/swipe_pictures.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

class SwipeControl : public GameTest {
 protected:
  // The area is 100 to 900 across and 100 to 300 down from the top: 420 to 620 up from the bottom.
  void open(std::string_view settings = "") {
    load(fmt::format(R"(<object name="Swipe"><SwipeControlXY activeArea="100 100 800 200" {}/></object>)", settings));
    wait(0.3f);
  }
  SwipeControlXY& control() { return the<SwipeControlXY>("Swipe"); }
  /// A finger dragged a few pixels a frame, held still at the end, and lifted.
  void slow_drag(Vec2 from, Vec2 to) {
    input::feed::press(0, from);
    frames(1);
    // One move for each 5 pixels: 450 pixels make 90 moves. Under 5 pixels steps is 0, the loop
    // does not run, and the finger is pressed and lifted at from without a move.
    const int steps = static_cast<int>(glm::distance(from, to) / 5);
    for (int i = 1; i <= steps; ++i) {
      input::feed::move(0, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      frames(1);
    }
    frames(6);
    input::feed::release(0);
    frames(1);
  }
};

TEST_F(SwipeControl, ASlowDragSettlesOnTheNearestStep) {
  open();
  slow_drag({800, 520}, {350, 520});
  // The finger went 450 pixels left and a step is 200 pixels here, so the value reads 450 / 200 =
  // 2.25. Leftward motion counts up.
  EXPECT_NEAR(control().smoothValue.x, 2.25f, 0.01f);
  EXPECT_EQ(control().currentValue.x, 2);
  EXPECT_EQ(control().currentValue.y, 0) << "no vertical motion";
  wait(2);
  EXPECT_NEAR(control().smoothValue.x, 2, 0.01f);

  // Past the end the display overshoots a little, and settles on the end.
  slow_drag({800, 520}, {120, 520});
  // Each of the three drags covers 680 pixels, or 3.4 steps. On top of the 2 already reached they
  // ask for more than 12, so the value is held at 10.
  slow_drag({800, 520}, {120, 520});
  slow_drag({800, 520}, {120, 520});
  EXPECT_EQ(control().currentValue.x, 10);
  wait(2);
  EXPECT_NEAR(control().smoothValue.x, 10, 0.01f);
}

TEST_F(SwipeControl, ADragThatBeginsOutsideTheAreaChangesNothing) {
  open();
  // The press at 950 is 50 pixels right of the area. The finger then crosses the area, which shows
  // that only the place of the press decides.
  slow_drag({950, 520}, {300, 520});
  EXPECT_EQ(control().smoothValue.x, 0);
  EXPECT_EQ(control().currentValue.x, 0);
}

TEST_F(SwipeControl, ATapOnAnEdgeStepsAlongXWithinTheRange) {
  // The range leaves room on both axes, so a y that stays 0 shows that the tap moves x alone, not
  // that y had nowhere to go.
  open(R"(maxValue="2 2")");
  for (const float expected : {1.f, 2.f, 2.f}) {
    tap(Vec2{700, 520});
    EXPECT_EQ(control().currentValue.x, expected);
    EXPECT_EQ(control().currentValue.y, 0);
  }
  tap(Vec2{200, 520});
  EXPECT_EQ(control().currentValue.x, 1);
  // From 1 the first tap reaches 0 and the second has to stay there.
  tap(Vec2{200, 520});
  tap(Vec2{200, 520});
  EXPECT_EQ(control().currentValue.x, 0);
  wait(0.5f);
  open(R"(clickEdgeToSwitch="false")");
  tap(Vec2{700, 520});
  EXPECT_EQ(control().currentValue.x, 0);
}

TEST_F(SwipeControl, OnlyAStillPressInsideTheAreaIsAClick) {
  open();
  tap(Vec2{500, 520});
  EXPECT_TRUE(SwipeControlXY::canClickable);
  // Four moves of 5 pixels are enough to make the press a drag.
  slow_drag({500, 520}, {520, 520});
  EXPECT_FALSE(SwipeControlXY::canClickable);
  tap(Vec2{950, 520});
  EXPECT_FALSE(SwipeControlXY::canClickable) << "it began outside";
}

class PicturePages : public GameTest {
 protected:
  // Holds pictures of every kind, dots included, in painting order. Tests pick by index, so that
  // order matters to them.
  static std::vector<const gui::Item*> pictures() {
    std::vector<const gui::Item*> found;
    for (const gui::Item& item : gui::items()) {
      if (item.picture) found.push_back(&item);
    }
    return found;
  }
  // The height of the first dot found, or 0 when none is painted.
  static float dot_row_y() {
    for (const gui::Item& item : gui::items()) {
      if (item.picture && item.picture->name() == "dot") return item.rect.y;
    }
    return 0;
  }
};

TEST_F(PicturePages, ASwipeOfOnePictureShowsTheNextAndATapOnTheRightHalfToo) {
  enter("legacy_aside/swipe_carousel");
  wait(0.5f);
  SwipeControlXY& control = the<SwipeControlXY>();
  EXPECT_EQ(control.pxDistBetweenValues, (Vec2{128, 0}));
  EXPECT_EQ(control.maxValue, (Vec2{7, 0}));
  input::feed::press(0, {660, 360});
  frames(1);
  // Sixteen moves of 8 pixels add up to 128, exactly one step of pxDistBetweenValues.
  for (int i = 1; i <= 16; ++i) {
    input::feed::move(0, {660 - 8.f * static_cast<float>(i), 360});
    frames(1);
  }
  frames(6);
  input::feed::release(0);
  wait(1.5f);
  EXPECT_EQ(control.currentValue.x, 1);
  tap(Vec2{680, 360});
  EXPECT_EQ(control.currentValue.x, 2);
  // Screen y grows upward, so lower on the screen means a smaller y.
  EXPECT_LT(dot_row_y(), 360 - 64) << "the dots lie below the picture";
}

TEST_F(PicturePages, HalfwayBothNeighboursShowAtHalfOpacity) {
  enter("legacy_aside/swipe_carousel");
  wait(0.5f);
  SwipeControlXY& control = the<SwipeControlXY>();
  // Switched off first, so that the control does not draw 2.5 toward a whole step before the frame
  // is painted.
  control.controlEnabled = false;
  control.smoothValue.x = 2.5f;
  frames(1);
  std::vector<float> opacities;
  for (const gui::Item* item : pictures()) {
    if (item->picture->name() != "dot") opacities.push_back(item->colour.a);
  }
  // 2.5 lies 0.5 away from both 2 and 3, so each shows at half opacity. Exactly two entries also
  // means that no other picture is painted.
  EXPECT_THAT(opacities, ElementsAre(0.5f, 0.5f));
}

TEST_F(PicturePages, AStillTapOnARowPictureNamesIt) {
  enter("legacy_aside/swipe_row");
  wait(0.5f);
  const Vec2 second = pictures()[1]->rect.centre();
  tap(second);
  EXPECT_EQ(the<ScreenText>("Message").text, "Clicked On Button1");
  wait(1.5f);

  // A swipe that ends on a picture names nothing.
  the<ScreenText>("Message").text.clear();
  const Vec2 fourth = pictures()[3]->rect.centre();
  input::feed::press(0, fourth - Vec2{10, 0});
  frames(1);
  // Twenty pixels in one move, pressed and lifted around the same centre: the motion rules out the
  // click, not the place.
  input::feed::move(0, fourth + Vec2{10, 0});
  frames(1);
  input::feed::release(0);
  frames(2);
  EXPECT_EQ(the<ScreenText>("Message").text, "");
}

TEST_F(PicturePages, EmptySlotsAndAnAbsentTextAreSkipped) {
  load(R"(<object name="Column"><SwipeControlXY/><ImageDisplayXYVertical displayAll="true"/></object>)");
  wait(0.5f);
  EXPECT_EQ(the<ImageDisplayXYVertical>().img.size(), 20U);
  EXPECT_EQ(pictures().size(), 10U) << "the empty slots paint nothing";
  EXPECT_EQ(the<SwipeControlXY>().maxValue, (Vec2{0, 16}));
  tap(pictures()[0]->rect.centre());
  EXPECT_EQ(the<ImageDisplayXYVertical>().str, "Button0") << "its click is noticed, with nowhere to write it";
}

}  // namespace
}  // namespace game
