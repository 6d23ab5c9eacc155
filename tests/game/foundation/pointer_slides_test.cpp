/*
 * Feeds made-up finger movements to the components that slide or drag objects and checks where the
 * objects end. All three tests go through drag, which plays a whole gesture from press to release.
 */
#include "game/foundation/input/pointer_slides.hpp"

#include "support/game_test.hpp"

namespace game {
namespace {

class PointerSlides : public GameTest {
 protected:
  // The frames between press and move let the components see the finger down at its first place.
  // Without them the gesture would have no start to measure from.
  void drag(Vec2 from, Vec2 to) {
    input::feed::press(1, from);
    frames(2);
    input::feed::move(1, to);
    wait(0.5f);
    input::feed::release(1);
    frames(2);
  }
};

TEST_F(PointerSlides, OnlyALevelSwipeSlidesAndOnlyToTheEndOfTheRange) {
  load(R"(<object name="Strip"><swipeDetection speed="1"/></object>)");
  // As far up or down as sideways, 100 each way, so it is no level swipe. The next one has 20
  // against 100 and counts.
  drag({600, 300}, {500, 400});
  wait(1);
  EXPECT_EQ(object("Strip").position().x, 0);
  drag({600, 300}, {500, 320});
  wait(5);
  EXPECT_NEAR(object("Strip").position().x, -20, 0.6f);
}

TEST_F(PointerSlides, AFingerOverTheNamedTextureDoesNotSwipe) {
  load(R"(<object name="Shield" scale="0"><ScreenTexture inset="0 0 400 720"/></object>
          <object name="Strip"><swipeHorizontal targ="." ObjtoHave="Shield" speed="1" minLimit="-50" maxLimit="50"/></object>)");
  drag({100, 300}, {300, 300});
  EXPECT_EQ(object("Strip").position().x, 0);
  // The press begins over Shield again, whose inset ends at x 400, but the finger leaves it, and
  // that is enough to slide.
  drag({100, 300}, {700, 300});
  EXPECT_GT(object("Strip").position().x, 5);
}

TEST_F(PointerSlides, APickedBodyFollowsThePointerAtItsOwnDepth) {
  load(
      R"(<object name="Camera" tag="MainCamera" at="0 0 -10"><Camera/><camnew10 NeedMouseOver="true" KeepZDistance="false"/></object>
          <object name="Crate"><Body3D/><BoxCollider3D size="4"/></object>)");
  // At the crate's distance of 10 from the camera, 87 pixels are about one unit.
  drag({640, 360}, {727, 360});
  EXPECT_THAT(object("Crate").position(), IsAt(1, 0, 0, 0.3f));
}

}  // namespace
}  // namespace game
