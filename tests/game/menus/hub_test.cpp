/*
 * Opens the hub and drives its pages through taps, keys and direct calls, then checks what is
 * shown and what state is left. What a page asks of the next visit travels in static fields, which
 * the first test fills before it enters the hub. Entrances are animated, so positions and buttons
 * are looked at after a wait. The last test covers the board of other players' levels, before and
 * after a level's data arrives.
 */
#include "support/hub_test.hpp"

#include "game/editor/pages/level_board.hpp"
#include "game/garage/hub/store_page.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/hub_controller.hpp"
#include "game/services/daily/daily_challenge.hpp"

namespace game {
namespace {

using Hub = HubTest;

TEST_F(Hub, OpensOnThePageThatWasAskedForAndForgetsTheLastRide) {
  // The order matters: a page's place in this list is the number that startwithPage uses for it,
  // from 0 for the main menu to 3 for the races.
  const std::array pages{"MainMenu", "LevelPage", "UserLevelsPop", "RacePage"};
  for (int start = 0; start < count_of(pages); ++start) {
    SCOPED_TRACE(pages[start]);
    AllMenuController_Korvane::startwithPage = start;
    // From here to the time scale, the leavings of a ride are put in place, so that the resets
    // checked below have something to undo. A scale of 0 is a game left while paused.
    GameController::savepoint = {40, 2, 0};
    GameController::StuntDone = 2;
    DailyChallangePage_QX::isDailyChalLevelPlaying = true;
    game_time::set_scale(0);
    enter_hub();
    wait(0.3f);
    for (int page = 0; page < count_of(pages); ++page) EXPECT_EQ(shows(pages[page]), page == start) << pages[page];
    // The camera's animation runs with the main menu and is off on the other three pages.
    EXPECT_EQ(Camera::main()->object().require<Animator>().enabled(), start == 0);
    // The request is used up, so a later visit that asks for nothing opens on the main menu.
    EXPECT_EQ(AllMenuController_Korvane::startwithPage, 0);
    EXPECT_EQ(GameController::savepoint, no_save_point);
    EXPECT_EQ(GameController::StuntDone, 0);
    EXPECT_FALSE(DailyChallangePage_QX::isDailyChalLevelPlaying);
    EXPECT_EQ(game_time::scale(), 1);
  }
}

TEST_F(Hub, EveryPageIsInPlaceAfterItsEntranceWasCutShort) {
  enter_hub();
  wait(3);
  for (const auto* name : {"WorldPage", "LevelPage", "GaragePage", "SettingsPage", "StorePage", "ProfilePage",
                           "RacePage", "Matchmaking", "DailyChallenge", "DailyBonus", "LogIn", "Rate"}) {
    SCOPED_TRACE(name);
    Page& page = the<Page>(name);
    // Opens the page, lets it settle and notes name, place, size and opacity of everything on it,
    // then closes it. The looks are compared exactly, so an entrance has to end on the same values
    // each time and not just near them.
    const auto settled_look = [&] {
      page.Open();
      wait(2.5f);
      std::vector<std::tuple<std::string, Vec3, Vec3, float>> look;
      page.object().walk([&](Object& o) { look.emplace_back(o.name(), o.position(), o.scale(), o.opacity()); });
      page.Close();
      return look;
    };
    const auto undisturbed = settled_look();
    // Closes the page at once, early and midway through its entrance. A page that took its resting
    // place from wherever it stood at such a moment would end up elsewhere the next time.
    for (const float glimpse : {0.f, 0.05f, 0.3f}) {
      page.Open();
      wait(glimpse);
      page.Close();
    }
    EXPECT_EQ(settled_look(), undisturbed);
  }
}

TEST_F(Hub, OnlyTheQuitPopupsYesEndsTheGame) {
  enter_hub();
  tap(Key::escape);
  wait(1.5f);
  // The button is looked up below "Quit", as other popups may have a "No" of their own.
  tap(object("Quit").find_below("No")->position());
  EXPECT_FALSE(shows("Quit"));
  EXPECT_FALSE(screen::state.quit_requested);

  tap(Key::escape);
  wait(1.5f);
  tap(object("Quit").find_below("Yes")->position());
  EXPECT_TRUE(screen::state.quit_requested);
}

TEST_F(Hub, TheStoreReopensOnThePageLastSeen) {
  enter_hub();
  auto& store = the<StorePage_QX>();
  store.Open();
  store.gotoPage(1);
  store.gotoPage(2);
  store.Close();
  store.Open();
  wait(1);
  // Pages are asked for from 1 but stored from 0, so page 2 rests at pagePoses[1].
  EXPECT_EQ(store.Slider->local_position(), store.pagePoses[1]->local_position());
  // On this page the first of the two buttons is on and the second is off.
  EXPECT_TRUE(store.prvNxtBtns[0]->is_active());
  EXPECT_FALSE(store.prvNxtBtns[1]->is_active());
}

// The big popups' close buttons keep clear of the coin counter in the corner, which they dim.
TEST_F(Hub, ThePopupsCloseButtonsLieClearOfTheCoins) {
  for (const Size size : {Size{1024, 768}, Size{1280, 720}, Size{1680, 720}}) {
    screen::state.size = size;
    enter_hub();
    const Rect coins = object("Wallet").require<Widget>().screen_rect();
    for (const std::string_view popup : {"StorePage", "UserLevelsPop"}) {
      // Shown directly, and hidden again at the end of the round, so that one popup never lies
      // over the next.
      object(popup).show();
      wait(1);
      const Rect close = object(popup).find_child("Card/Close")->require<Widget>().screen_rect();
      EXPECT_TRUE(close.overlap(coins).empty()) << popup << " at " << size.x << "x" << size.y;
      // A rectangle equals its overlap with the screen only if no part of it sticks out.
      EXPECT_TRUE(screen::rect().overlap(close) == close) << popup << " at " << size.x << "x" << size.y;
      object(popup).hide();
    }
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The board of other players' levels has nothing to play until a level's data has come: its "Play" says so by
// looking switched off, beside the notice.
TEST_F(Hub, ABoardLevelWithoutItsDataCannotBePlayed) {
  enter_hub();
  the<Menu_Korvane>().OpenUserLevels();
  wait(1.5f);
  SliderControlVertical& board = the<SliderControlVertical>();
  // Looks the button up at each call, so it gives the state of that moment.
  const auto play = [] { return object("Detail").find_child("Play")->require<Button>().interactable; };
  board.OpenLevel(object("Level1"));
  wait(0.2f);
  EXPECT_FALSE(play());
  EXPECT_THAT(board.dataErrorText->text, HasSubstr("Data not available"));

  // Even an empty set of data counts as having come. The level is then opened again, and its
  // button is on.
  board.CreatedLevelsData({}, 1);
  board.OpenLevel(object("Level1"));
  EXPECT_TRUE(play());
}

}  // namespace
}  // namespace game
