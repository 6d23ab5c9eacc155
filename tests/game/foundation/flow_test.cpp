/*
 * Drives changes of scene through the loading screen, the title and the managers that outlive a
 * scene. The tests register or enter scenes, let time pass and check which scene is active and
 * what is still there. Static members such as loading::Instance carry state from one scene to the
 * next.
 */
#include "game/foundation/flow/loading_screen.hpp"
#include "game/foundation/flow/singletons.hpp"
#include "game/foundation/flow/title_screen.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using SceneFlow = GameTest;

TEST_F(SceneFlow, TheLoadingScreenShowsDuringEveryLoadAndStaysUntilItIsHidden) {
  load(R"(<use template="ui/loading_screen"/>)");
  add_scene("Next");
  // This reference is used across two scene changes, so the loading screen must be kept when its
  // scene goes.
  const loading& screen = *loading::Instance;
  for (int round = 0; round < 2; ++round) {
    loading::LoadTheLevel("Next");
    // While held, the load waits at 90 percent, which gives the test time to look at the screen
    // before the new scene takes over.
    loading::asyncObject->hold = true;
    wait(1);
    EXPECT_EQ(screen.progressTxt->text, "Loading..  90 %");
    EXPECT_EQ(screen.progressTxt->object().shown_opacity(), 1);
    EXPECT_EQ(screen.bikeImg->shown_opacity(), 1);
    EXPECT_THAT(screen.bikeImg->position() - loading::ImgOrgPos, IsAt(120, 0));

    loading::asyncObject->hold = false;
    wait(1);
    EXPECT_EQ(scenes::active_name(), "Next");
    EXPECT_TRUE(screen.img->is_active() && screen.progressTxt->text == "90%" && !loading::asyncObject);
    loading::Instance->HandleActive(false);
  }
  // An unknown scene must not leave the player behind a loading screen that nothing would take
  // away.
  loading::LoadTheLevel("Nowhere");
  frames();
  EXPECT_FALSE(screen.img->is_active());
}

TEST_F(SceneFlow, TheTitleFadesInWithMusicAndMovesOnAfterFourSecondsUnlessItIsHeld) {
  for (const bool held : {true, false}) {
    enter("Title");
    // Set after entering and before time runs, since the title decides at 4 seconds: 1.5 + 2.4 is
    // just short of that, and the last 0.1 reaches it.
    Premenu::runWithOutStop = !held;
    wait(1.5f);
    EXPECT_LT(object("Title").opacity(), 0.01f);
    wait(2.4f);
    EXPECT_EQ(object("Title").opacity(), 1);
    EXPECT_TRUE(the<Premenu>().object().require<AudioSource>().is_playing() && screen::state.keep_awake);
    wait(0.1f);
    EXPECT_EQ(scenes::active_name(), held ? "Title" : "Menu");
  }
}

TEST_F(SceneFlow, AManagerIsMadeOnDemandKeptAndNeverDoubled) {
  const Ref<_EventManager> made = _EventManager::Instance();
  // Must come before the markup below is put together, which takes the last scene's index from the
  // number of names.
  add_scene("Last");
  load(R"(<object name="Double"><_EventManager/></object><object name="Kept"><DontDestroy/></object>)"
       R"(<object><LoadingManager SceneNumber=")" +
       to_text(count_of(scenes::names()) - 1) + R"("/></object>)");
  EXPECT_EQ(find_object("Double"), nullptr);
  frames();
  EXPECT_EQ(scenes::active_name(), "Last");
  EXPECT_EQ(&_EventManager::Instance(), made.get());
  EXPECT_NE(find_object("Kept"), nullptr);
}

}  // namespace
}  // namespace game
