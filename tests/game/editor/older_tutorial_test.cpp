/*
 * Plays through the older tutorial from its first step to its tenth. Its state is the static
 * HelpCount, which moves on when the handle is released in the right place, the view is dragged or
 * the zoom is used. Each test step gives one such input and checks the count, along with what the
 * tutorial then accepts, forbids or shows. The order matters, since a move made at the wrong step
 * is refused.
 */
#include "game/editor/tutorial/older_tutorial.hpp"
#include "game/editor/pieces/piece_handle.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

// The older editor's tutorial on a scene of its own: its popup shows the picture of each step it asks for, its arrow
// points at the place of the next move, and its planes show what to cover.
class OlderTutorial : public GameTest {
 protected:
  void SetUp() override {
    load(R"(<object name="Tutorial">
              <TutorialCheck helpArrow="Arrow" MainPopUp="Popup" planess="Plane0, Plane1, Plane2"
                             allTextures="ui/legacy/tag?w=[1..11]" Arrowdirection="ui/icons/back, ui/icons/forward, ui/icons/play"/>
            </object>
            <object name="Popup"><ScreenTexture/></object>
            <object name="Arrow"><ScreenTexture/></object>
            <object name="Plane0"/><object name="Plane1" active="false"/><object name="Plane2"/>
            <object name="Handle"/>)");
  }
  static TutorialCheck& tutorial() { return *TutorialCheck::mee; }
  /// The player lets go of the handle there, turned so far.
  static void release_handle_at(Vec2 place, float turn = 0) {
    // The handle is placed and turned before its release is reported, because the tutorial is
    // given the object itself to judge.
    Object& handle = object("Handle");
    handle.set_position({place, 0});
    handle.set_local_euler({0, 0, turn});
    tutorial().handle_released(handle);
  }
  // Returns the bare pointer: the test compares it with what Picture::load gives for the expected
  // path, so both must be the same shared picture.
  static const Picture* popup() { return the<ScreenTexture>("Popup").texture.get(); }
};

TEST_F(OlderTutorial, WalksItsStepsInOrderAndTakesNothingOutOfTurn) {
  ASSERT_TRUE(TutorialCheck::running());
  EXPECT_TRUE(TutorialCheck::forbids_zoom());
  EXPECT_FALSE(tutorial().accepts_piece("Up1")) << "only the piece it asks for";
  EXPECT_TRUE(tutorial().accepts_piece("Curve90"));
  EXPECT_EQ(TutorialCheck::HelpCount, 1);
  EXPECT_TRUE(the<ScreenTexture>("Arrow").enabled());

  Object& piece = create_object("Curve90");
  // Whether a drag is allowed depends on the selected object, so it is set before each question.
  RTController::selectedObject = piece;
  EXPECT_TRUE(TutorialCheck::allows_drag()) << "the piece it asked for may be moved";
  release_handle_at({9, 0});
  EXPECT_EQ(TutorialCheck::HelpCount, 1) << "not yet where it asked";
  // A release counts when it is near enough to the place asked for; (9, 0) above was too far off.
  release_handle_at({5.5f, -5});
  EXPECT_EQ(TutorialCheck::HelpCount, 2);
  release_handle_at({0, 0});
  EXPECT_EQ(TutorialCheck::HelpCount, 3);
  EXPECT_FALSE(the<ScreenTexture>("Arrow").enabled());

  EXPECT_FALSE(tutorial().accepts_piece("One4CircleSmall")) << "first the view is swiped";
  tutorial().view_dragged();
  // The step after the swipe comes with a delay, so the count is read only after a wait.
  wait(1.2f);
  EXPECT_EQ(TutorialCheck::HelpCount, 4);
  // The pictures are numbered from 1 and the steps index them from 0, so step 4 shows number 5.
  EXPECT_EQ(popup(), Picture::load("ui/legacy/tag?w=5").get()) << "each step shows its own picture";

  EXPECT_TRUE(tutorial().accepts_piece("One4CircleSmall"));
  EXPECT_FALSE(object("Plane0").is_active());
  EXPECT_TRUE(object("Plane1").is_active());
  RTController::selectedObject = piece;
  EXPECT_FALSE(TutorialCheck::allows_drag()) << "the first piece stays where it is now";
  // The place is right both times, and the turn alone decides: 10 degrees fall short and 20 are
  // enough.
  release_handle_at({17, -4}, 10);
  EXPECT_EQ(TutorialCheck::HelpCount, 5) << "not turned far enough";
  release_handle_at({17, -4}, 20);
  EXPECT_EQ(TutorialCheck::HelpCount, 6);
  release_handle_at({17, -4});
  // One release takes the count from 6 to 9, and from there zooming is allowed, as the next step
  // needs it.
  EXPECT_EQ(TutorialCheck::HelpCount, 9);
  EXPECT_FALSE(TutorialCheck::forbids_zoom());
  EXPECT_FALSE(object("Plane2").is_active());
  tutorial().zoomed_in();
  EXPECT_EQ(TutorialCheck::HelpCount, 10);
}

}  // namespace
}  // namespace game
