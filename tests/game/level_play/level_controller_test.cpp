#include "game/level_play/ride/level_controller.hpp"

#include "game/garage/coin_wallet.hpp"
#include "game/level_play/pages/level_pages.hpp"
#include "game/level_play/ride/controls_help.hpp"
#include "game/level_play/ride/end_panels.hpp"
#include "game/menus/hub/level_page.hpp"
#include "game/menus/hub/main_menu.hpp"
#include "game/menus/hub/world_page.hpp"
#include "game/menus/pages/level_grid.hpp"
#include "game/riding/bike.hpp"
#include "game/services/daily/daily_challenge.hpp"
#include "game/services/popups/unlock_popups.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

class Ride : public GameTest {
 protected:
  void begin() {
    load(R"(<use template="pages/ride/hud"/>
            <object name="Finish" at="50 0"><BoxCollider2D size="2 20" trigger="true"/><LevelFinishTrigger/></object>
            <object name="BikeCollisionBody"><Body2D/><CircleCollider2D/></object>)");
  }
  void cross_finish() {
    // The bike is put straight into the finish, and the frames after it let the trigger notice.
    object("BikeCollisionBody").set_position({50, 0, 0});
    frames(4);
  }
};

TEST_F(Ride, OnlyWinningAWorldsHighestLevelUnlocksAnother) {
  // level is the one just won, before and after the count of unlocked levels. Winning level 5 with
  // 7 unlocked changes nothing, winning 7 opens 8, and the second world stops at 15.
  struct Case {
    int world, level, before, after;
    bool daily = false;
  };
  // A spoilt count is taken as the level strip shows it: the first level at least, the last at most.
  for (const Case& one : {Case{1, 5, 7, 7},
                          {1, 7, 7, 8},
                          {2, 3, 3, 4},
                          {2, 15, 15, 15},
                          {1, 7, 7, 7, true},
                          {1, 1, -5, 2},
                          {1, 1, 0, 2},
                          {2, 15, 1 << 30, 15}}) {
    const char* key = one.world == 1 ? "levelsUnlocked_WA" : "levelsUnlocked_WB";
    settings::set_int(key, one.before);
    SelectWorld_QX::selectedWorld = one.world;
    LevelSelection_Korvane::SelectedLevel = one.level;
    DailyChallangePage_QX::isDailyChalLevelPlaying = one.daily;
    GameController::UnlockNextLevel();
    EXPECT_EQ(settings::get_int(key), one.after) << one.level;
    // This key must follow the count of the selected world even when nothing new was unlocked.
    EXPECT_EQ(settings::get_int("levelsUnlocked_QX"), one.after);
  }
}

TEST_F(Ride, FailsHalveTheScoreAtMostAndAFinishRestoresIt) {
  // Eight fails in a row must not push the reward below half: the next finish pays 500 of 1000.
  for (int fails = 0; fails < 8; ++fails) {
    begin();
    GameController::NotifyLevelFail();
  }
  begin();
  cross_finish();
  EXPECT_EQ(settings::get_int("totalScore_QX"), 500);
  // The finish has cleared the fails, so this one adds the full 1000 to the 500.
  begin();
  cross_finish();
  EXPECT_EQ(settings::get_int("totalScore_QX"), 1500);
}

TEST_F(Ride, TheFinishPaysNeitherAFailedRideNorARaceNorTheOpponent) {
  begin();
  GameController::StuntDone = 1;
  GameController::NotifyLevelFail();
  wait(5);
  cross_finish();
  EXPECT_FALSE(GameController::isLevelCompleted);

  begin();
  // The tag is set after begin, because each load makes a new body.
  object("BikeCollisionBody").set_tag("Opponent");
  cross_finish();
  EXPECT_FALSE(GameController::isLevelCompleted);

  Menu_Korvane::IsMultiPlayer = true;
  begin();
  cross_finish();
  wait(3);
  // A race still counts as completed, but shows no panel and writes no score.
  EXPECT_TRUE(GameController::isLevelCompleted);
  EXPECT_FALSE(object("Complete").is_active());
  EXPECT_FALSE(settings::has("totalScore_QX"));
}

TEST_F(Ride, ALevelWithoutATargetPassesAndPaysByItsNumber) {
  // The two level numbers differ so that a mix-up shows: the unlock below goes to 10, one above 9,
  // and not to 12.
  LevelselectionPage::CurrentLevel = 9;
  LevelSelection_Korvane::SelectedLevel = 11;
  DailyChallangePage_QX::isDailyChalLevelPlaying = true;
  begin();
  EXPECT_FALSE(object("StuntCounter").is_active());
  cross_finish();
  wait(2.3f);
  // The 50 is the balance that the wallet holds before anything is earned.
  EXPECT_EQ(StoreManager::GET_COINS(), 50 + 4500);
  EXPECT_EQ(settings::get_int("LEVELSUNLOCK"), 10);
  EXPECT_EQ(the<Text>("Bonus").text, "+coins");
  EXPECT_TRUE(object("DailyBadge").is_active());
  EXPECT_FALSE(DailyChallengeTimer::DailyChallangeActive);
}

TEST_F(Ride, TheFailTitleStaysThroughTripsIntoTheSkipPopup) {
  begin();
  object("Failed").show();
  const std::string title = the<LevelFail_Korvane>().textToShow->text;
  EXPECT_THAT(LevelFail_Korvane::failText, Contains(title));
  auto& skip = the<SkipLevel_QX>();
  // The title is one of several, so picking anew on each return would very likely show within
  // eight trips.
  for (int trip = 0; trip < 8; ++trip) {
    object("Failed").hide();
    skip.Open();
    frames();
    skip.Close();
    frames();
    // Closing the popup must bring the fail panel back by itself; the test does not show it again.
    EXPECT_TRUE(object("Failed").is_active());
    EXPECT_EQ(the<LevelFail_Korvane>().textToShow->text, title) << trip;
  }
}

TEST_F(Ride, TheControlsHelpShowsOnceInARunAndNotInARace) {
  // The race comes first to show that it does not use up the one showing.
  Menu_Korvane::IsMultiPlayer = true;
  begin();
  EXPECT_FALSE(object("ControlsHelp").is_active());
  Menu_Korvane::IsMultiPlayer = false;
  begin();
  wait(2);
  // The hints come one after the other: after 2 s the throttle's is visible and the brake's is not
  // yet.
  EXPECT_EQ(object("ThrottleHint").opacity(), 1);
  EXPECT_EQ(object("BrakeHint").opacity(), 0);
  tap({640, 400});
  EXPECT_FALSE(object("ControlsHelp").is_active());
  begin();
  EXPECT_FALSE(object("ControlsHelp").is_active());
}

TEST_F(Ride, TheWalletPaysToItsLastCoinAndNeverOverflows) {
  EXPECT_FALSE(StoreManager::CHECK_AND_DEDUCTCOINS(51));
  // This succeeds just because the refused 51 took nothing from the 50.
  EXPECT_TRUE(StoreManager::CHECK_AND_DEDUCTCOINS(50));
  EXPECT_EQ(StoreManager::GET_COINS(), 0);
  StoreManager::SET_COINS(INT_MAX - 1);
  // The plain sum would pass the largest int, which is undefined for signed numbers, so the
  // balance has to stop at INT_MAX.
  StoreManager::ADDCOINS(500);
  EXPECT_EQ(StoreManager::GET_COINS(), INT_MAX);
}

TEST_F(Ride, NoControlStaysHeldAfterTheWindowLosesTheFocusOrChangesSize) {
  enter("Game_Main");
  wait(4);
  const auto held = [] {
    const BikeControllers& controls = *BikeControllers::Instance;
    return std::vector{controls.Forward, controls.Reverse, controls.FlipLeft, controls.FlipRight};
  };
  // Each button gets its own finger, so that all four are held at once. The fingers are not lifted
  // later, so no release can explain the cleared controls.
  for (const auto& [finger, name] : {std::pair{1, "Throttle"}, {2, "Brake"}, {3, "LeanBack"}, {4, "LeanForward"}}) {
    input::feed::press(finger, object(name).require<Widget>().screen_rect().centre());
  }
  frames(2);
  // Without this the last check would also pass if the presses had missed the buttons.
  ASSERT_THAT(held(), ElementsAre(true, true, true, true));
  // The new size can move the buttons away from under the resting fingers, and the focus is lost
  // while it applies.
  screen::state.size = {1024, 768};
  frames(2);
  runtime->focus_changed(false);
  frames(2);
  runtime->focus_changed(true);
  screen::state.size = {1280, 720};
  frames(2);
  EXPECT_THAT(held(), ElementsAre(false, false, false, false));
}

}  // namespace
}  // namespace game
