/*
 * Runs the page-based menu set, from its start page through the level grid, sound page and bike
 * page to the popups, by calling the pages' own handlers and checking what is shown and stored.
 * Each test enters the set with open_set, and a second call in the same test stands for a new
 * start: stored settings and static fields carry over into it, while the pages are set up afresh.
 * Much of what is checked is therefore the agreement between stored values, static fields and the
 * objects on screen.
 */
#include "game/foundation/sound/sound_manager.hpp"
#include "game/foundation/storage/data_manager.hpp"
#include "game/foundation/storage/player_prefs.hpp"
#include "game/garage/coin_wallet.hpp"
#include "game/garage/pages/bike_page.hpp"
#include "game/level_play/pages/level_pages.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/level_page.hpp"
#include "game/menus/hub/main_menu.hpp"
#include "game/menus/hub/world_page.hpp"
#include "game/menus/pages/level_grid.hpp"
#include "game/menus/pages/page_switcher.hpp"
#include "game/menus/pages/sound_page.hpp"
#include "game/riding/bike_spawner.hpp"
#include "game/services/popups/page_popups.hpp"
#include "game/wiring/navigation.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

constexpr int grid_levels = 15;

class PageScreens : public GameTest {
 protected:
  void open_set() {
    enter("page_screens/menu");
    frames(2);
  }
  /// By a path whose first name is found anywhere, as "LockTag/Price".
  static Object& at(std::string_view path) {
    // Names such as "Text" or "Lock" occur under many parents, so the part after the slash is
    // searched for only below the first object. Without a slash the whole path is the name.
    const size_t slash = path.find('/');
    Object& first = object(path.substr(0, slash));
    return slash == std::string_view::npos ? first : *Ref<Object>{first.find_child(path.substr(slash + 1))};
  }
  static bool shows(std::string_view path) { return at(path).is_active(); }
  static UIManager& pages() { return *UIManager::Obj; }
  static std::string text_of(std::string_view path) { return at(path).require<Text>().text; }
};

TEST_F(PageScreens, TheMenuOpensFirstAndTheBikePageAfterALevel) {
  // These static fields hold what an earlier ride left behind, and entering the menu must clear
  // them.
  GameController::StuntDone = 3;
  GameController::savepoint = {40, 2, 0};
  Menu_Korvane::IsMultiPlayer = true;
  // The flag is set before the set is entered because it decides the first page. It is used up by
  // that: it reads false afterwards, so a later start would open on the menu again.
  for (const bool from_level : {false, true}) {
    SCOPED_TRACE(from_level);
    InGameUIManager::isFromIngame = from_level;
    open_set();
    EXPECT_EQ(shows("MenuPage"), !from_level);
    EXPECT_EQ(shows("BikePage"), from_level);
    EXPECT_EQ(shows("UpgradeSet"), from_level);
    EXPECT_EQ(shows("Totalscore"), from_level);
    for (const auto* page : {"LevelPage", "SoundPage", "Loading"}) EXPECT_FALSE(shows(page)) << page;
    EXPECT_FALSE(InGameUIManager::isFromIngame);
  }
  EXPECT_EQ(GameController::StuntDone, 0);
  EXPECT_EQ(GameController::savepoint, no_save_point);
  EXPECT_FALSE(Menu_Korvane::IsMultiPlayer) << "a race chosen in the hub is over";
}

TEST_F(PageScreens, TheGridLocksWhatIsNotWonAndOpensOnTheNewest) {
  struct Case {
    int stored;  // 0: none
    int unlocked;
    float x;
  };
  // The place changes between 4 and 5 and between 10 and 11, so both sides of each step are
  // covered. The case with nothing stored has to come first, since it writes no count and would
  // otherwise find the one left by the case before it.
  for (const Case& c : {Case{0, 1, 0}, Case{4, 4, 0}, Case{5, 5, -1212}, Case{10, 10, -1212}, Case{11, 11, -2400},
                        Case{15, 15, -2400}, Case{16, 16, 0}}) {
    SCOPED_TRACE(c.stored);
    if (c.stored > 0) settings::set_int(StoreManager::LEVELS_UNLOCK, c.stored);
    open_set();
    pages().ShowLevelSelectionPage();
    frames(2);
    // With nothing stored, opening the grid writes 1; a count that is already there is kept, even
    // 16, which is one more than the grid has levels.
    EXPECT_EQ(settings::get_int(StoreManager::LEVELS_UNLOCK), c.unlocked);
    for (int level = 1; level <= grid_levels; ++level) {
      const Image& lock = at(fmt::format("Level{}/Lock", level)).require<Image>();
      // The lock's image is switched off, not its object, so the component's own state is what
      // tells. With 5 unlocked, levels 1 to 5 show no lock and 6 to 15 do.
      EXPECT_EQ(lock.enabled(), level > c.unlocked) << "level " << level;
    }
    EXPECT_EQ(text_of("Level12/Text"), "Level 12");
    EXPECT_NEAR(object("Strip").local_position().x, c.x, 0.5f) << "the strip's list keeps that place";
    EXPECT_EQ(the<LevelselectionPage>().unlokedlevelcount, 0);
    // There is no "Level16" object to look up for the check below.
    if (c.unlocked > grid_levels) continue;  // every level won: the strip starts at its beginning
    const Rect window = object("Window").require<Widget>().screen_rect();
    const Rect newest = object(fmt::format("Level{}", c.unlocked)).require<Widget>().screen_rect();
    // Both edges are compared, so a level cut off at either side of the window fails. This ties
    // the x values in the table to what the player can see.
    EXPECT_GE(newest.x, window.x) << "the newest level is wholly in view";
    EXPECT_LE(newest.x + newest.width, window.x + window.width) << "the newest level is wholly in view";
  }
}

TEST_F(PageScreens, OnlyAnUnlockedLevelIsStarted) {
  add_scene("InGame");
  settings::set_int(StoreManager::LEVELS_UNLOCK, 2);
  open_set();
  pages().ShowLevelSelectionPage();
  // Level 3 is the first one beyond the two unlocked, while 0 is no level at all. Both are refused
  // and leave the current level at 1, but 0 is also reported as an error.
  for (const int locked : {3, 0}) the<LevelselectionPage>().SelectLevel(locked);
  frames(2);
  EXPECT_EQ(LevelselectionPage::CurrentLevel, 1);
  EXPECT_TRUE(shows("LockedLevel")) << "the player is told why nothing starts";
  EXPECT_FALSE(shows("Loading"));
  EXPECT_NE(scenes::active_name(), "InGame");
  EXPECT_THAT(errors, Contains(HasSubstr("no level 0")));

  // A world left over from the hub must not survive the start of a grid level, or the ride would
  // take level 2 of the wrong world.
  SelectWorld_QX::selectedWorld = 2;
  the<LevelselectionPage>().SelectLevel(2);
  EXPECT_EQ(LevelselectionPage::CurrentLevel, 2);
  EXPECT_EQ(SelectWorld_QX::selectedWorld, 1) << "the grid's levels are world 1's";
  EXPECT_EQ(LevelSelection_Korvane::SelectedLevel, 2);
  // The loading page is up as soon as the level is chosen, whereas the scene itself changes within
  // the next two frames.
  EXPECT_TRUE(shows("Loading"));
  EXPECT_FALSE(shows("Totalscore"));
  frames(2);
  EXPECT_EQ(scenes::active_name(), "InGame");
}

TEST_F(PageScreens, TheStoredSoundHoldsBeforeItsPageIsShownAndTwoPressesChangeNothing) {
  open_set();
  EXPECT_EQ(settings::get_string(StoreManager::ISPLAYING_SOUND), "true") << "a first start stores the sound on";
  // Changed behind the pages' back and followed by a new start, so the volume of 0 below can only
  // come from the stored value being applied while the sound page is still hidden.
  settings::set_string(StoreManager::ISPLAYING_SOUND, "false");
  open_set();
  EXPECT_FALSE(shows("SoundPage"));
  EXPECT_EQ(audio::listener_volume(), 0);
  pages().ShowSettingPage();
  // The label names what a press will do, not the present state: with the sound off it offers
  // "SOUND ON".
  EXPECT_EQ(text_of("Switch/Label"), "SOUND ON");
  SettingPage& page = the<SettingPage>();
  page.OnSoundClick();
  EXPECT_EQ(settings::get_string(StoreManager::ISPLAYING_SOUND), "true");
  EXPECT_EQ(audio::listener_volume(), 1);
  EXPECT_EQ(text_of("Switch/Label"), "SOUND OFF");
  page.OnSoundClick();
  EXPECT_EQ(settings::get_string(StoreManager::ISPLAYING_SOUND), "false");
  EXPECT_EQ(text_of("Switch/Label"), "SOUND ON");

  // A stored word that is neither "true" nor "false" is left as it is by a press, and the volume
  // stays at the 0 of the last valid state.
  settings::set_string(StoreManager::ISPLAYING_SOUND, "loud");
  page.OnSoundClick();
  EXPECT_EQ(settings::get_string(StoreManager::ISPLAYING_SOUND), "loud");
  EXPECT_EQ(audio::listener_volume(), 0);
}

TEST_F(PageScreens, TheWayBackLeavesTheHubItsOwnTargetSoundAndBike) {
  add_scene("MENU_KORVANE");
  open_set();
  // Every value set here differs from what the hub should find, so a field that to_hub leaves
  // alone shows up as a failure.
  LevelselectionPage::CurrentLevel = 7;
  audio::set_listener_volume(0);
  BikeUpgrade::current_bike = 4;
  settings::set_int(_DataManager::_currentCarNoPrefKey, 9);
  ScreenSetRouter::to_hub();
  EXPECT_EQ(LevelselectionPage::CurrentLevel, 1);
  // The target belongs to the current level, and level 1 takes entry 0. It is right only if the
  // level was reset too.
  EXPECT_EQ(GameController::stunt_target(), GameController::StuntTarget[0]);
  EXPECT_EQ(audio::listener_volume(), 1);
  // Bikes are numbered from 1 in current_bike but stored from 0, so bike 4 replaces the old 9 with
  // 3.
  EXPECT_EQ(settings::get_int(_DataManager::_currentCarNoPrefKey), 3);
}

TEST_F(PageScreens, ALevelOfTheGridLeavesTheHubsWorldsAlone) {
  // An InGameUIManager in the scene marks the ride as one of the grid's. Level 3 is played with 3
  // unlocked, and winning it must leave the hub's own count at 3.
  load(R"(<object><InGameUIManager/></object>)");
  settings::set_int(PlayerPrefManager::levels_Wa_Unlocked, 3);
  LevelSelection_Korvane::SelectedLevel = 3;
  GameController::UnlockNextLevel();
  EXPECT_EQ(settings::get_int(PlayerPrefManager::levels_Wa_Unlocked), 3);
}

TEST_F(PageScreens, APauseSilencesTheRideAndGoingOnStartsItsEngineAgain) {
  enter("InGame");
  // The engine is not running from the first frame, so the ride is given time to start; the
  // assertion keeps the silence checked below from passing for that reason.
  wait(5);
  const SoundManager& sound = *SoundManager::obj;
  ASSERT_TRUE(sound.SOURCE4->is_playing()) << "the engine runs";
  InGameUIManager::Obj->ShowPausepage();
  frames(1);
  EXPECT_FALSE(sound.SOURCE4->is_playing());
  EXPECT_FALSE(sound.MUSICSOURCE.front()->is_playing());
  the<PausePage>().ContinueTheGame();
  frames(1);
  EXPECT_TRUE(sound.SOURCE4->is_playing());
}

class BikePage : public PageScreens {
 protected:
  // Gives the page of the set just entered. After another open_set it has to be looked up again.
  UpgradePage& open_bikes() {
    open_set();
    pages().ShowUpgradePage();
    frames(1);
    return the<UpgradePage>();
  }
};

TEST_F(BikePage, AFirstOpeningMakesTheMissingLocksAndKeepsTheOthers) {
  // A lock stored before the page was ever opened must survive. For the rest the page writes
  // "Unlock" for the first bike and "Lock" for those up to the tenth.
  settings::set_string("Bike3", "Unlock");
  open_bikes();
  EXPECT_EQ(settings::get_string("Bike1"), "Unlock");
  EXPECT_EQ(settings::get_string("Bike2"), "Lock");
  EXPECT_EQ(settings::get_string("Bike3"), "Unlock");
  EXPECT_EQ(settings::get_string("Bike10"), "Lock");
  EXPECT_FALSE(settings::has("Bike11")) << "the page has ten bikes";
  EXPECT_FALSE(shows("LockTag"));
  EXPECT_FALSE(shows("Previous"));
  EXPECT_TRUE(shows("Next"));
}

TEST_F(BikePage, StepsStopAtEitherEndAndShowThePrice) {
  UpgradePage& page = open_bikes();
  page.Prev();
  EXPECT_EQ(page.Index, 0);
  EXPECT_FALSE(shows("Previous"));
  EXPECT_TRUE(shows("Bike1"));
  // Index counts from 0, so the ten bikes end at 9, and the last three of these twelve steps must
  // do nothing.
  for (int step = 0; step < 12; ++step) page.Next();
  EXPECT_EQ(page.Index, 9);
  EXPECT_FALSE(shows("Next"));
  EXPECT_TRUE(shows("Previous"));
  EXPECT_TRUE(shows("Bike10"));
  EXPECT_FALSE(shows("Bike9")) << "the preview shows one bike";
  EXPECT_TRUE(shows("LockTag"));
  EXPECT_EQ(text_of("LockTag/Price"), "$ 850000");
  while (page.Index > 0) page.Prev();
  EXPECT_FALSE(shows("LockTag")) << "the first bike is owned";
  EXPECT_TRUE(shows("Bike1"));
}

TEST_F(BikePage, ABikeIsBoughtWithExactlyItsPriceAndRiddenAtTheNextTap) {
  // Just the price of the second bike, so the purchase must be allowed at equality and leave 0.
  StoreManager::SET_COINS(5000);
  UpgradePage& page = open_bikes();
  page.Next();
  // The same call does two things: on a locked bike it tries to buy and stays on the page, on an
  // owned one it takes the bike and goes on to the levels.
  page.ShowLevelSelection();
  EXPECT_EQ(StoreManager::GET_COINS(), 0);
  EXPECT_EQ(settings::get_string("Bike2"), "Unlock");
  EXPECT_FALSE(shows("LockTag"));
  EXPECT_EQ(text_of("Wallet/Amount"), "0");
  EXPECT_TRUE(shows("BikePage")) << "the page stays on the bike";

  EXPECT_FALSE(shows("NotEnough"));
  page.Next();
  page.ShowLevelSelection();
  EXPECT_EQ(settings::get_string("Bike3"), "Lock") << "no coins are left for the third";
  EXPECT_TRUE(shows("NotEnough")) << "the player is told why nothing was bought";
  // The back key acts on the topmost thing shown. Were it to reach the page as well, the bike page
  // would be gone and the steps below would start elsewhere.
  tap(Key::escape);
  EXPECT_FALSE(shows("NotEnough"));
  EXPECT_TRUE(shows("BikePage")) << "the back key closes the popup alone";
  page.Prev();
  page.ShowLevelSelection();
  EXPECT_TRUE(shows("LevelPage"));
  EXPECT_FALSE(shows("BikePage"));
  // Riding the second bike also puts the rider into the matching helmet, jacket and trousers, all
  // numbered from 1, while the stored bike number counts from 0.
  for (const int number : {BikeUpgrade::current_bike, BikeUpgrade::current_helmet, BikeUpgrade::current_jacket,
                           BikeUpgrade::current_pant}) {
    EXPECT_EQ(number, 2);
  }
  EXPECT_EQ(settings::get_int(_DataManager::_currentCarNoPrefKey), 1) << "the ride shows the stored bike";
}

using PagePopups = PageScreens;

TEST_F(PagePopups, TheyHideThemselvesAndTheRatingFollowsTheStars) {
  open_set();
  for (const auto* popup : {"RatePopup", "SharePopup", "MenuAd", "CoinsAdded"}) EXPECT_FALSE(shows(popup)) << popup;
  // Other code reaches a popup through its instance, so this has to be set even though the popup
  // has hidden itself.
  EXPECT_EQ(RatePage::instance.get(), &the<RatePage>());
  EXPECT_EQ(SharePage::instance.get(), &the<SharePage>());
  EXPECT_EQ(MenuAdPage::instance.get(), &the<MenuAdPage>());
  EXPECT_EQ(CoinsAddedPopUp::instance.get(), &the<CoinsAddedPopUp>());
  RatePage& rate = the<RatePage>();
  rate.Open();
  EXPECT_TRUE(shows("RatePopup"));
  EXPECT_FALSE(shows("Thanks"));
  EXPECT_FALSE(shows("Rate"));
  struct Case {
    int stars, filled;
    bool thanks;
  };
  // Four stars or more lead to the rating, fewer to the thanks. The 2 after the 5 checks that
  // stars go dark again, and 9 that a number beyond the last star fills just the five.
  for (const Case& c : {Case{0, 0, true}, Case{3, 3, true}, Case{4, 4, false}, Case{5, 5, false}, Case{2, 2, true},
                        Case{9, 5, false}}) {
    SCOPED_TRACE(c.stars);
    rate.StarClick(c.stars);
    int filled = 0;
    for (const Ref<Object>& star : rate.FillStars) filled += star->is_active();
    EXPECT_EQ(filled, c.filled);
    EXPECT_EQ(shows("Thanks"), c.thanks);
    EXPECT_EQ(shows("Rate"), !c.thanks);
  }
}

TEST_F(PagePopups, AThankYouPutsTheRateButtonsOutOfUseAtOnceOrAtTheirNextStart) {
  open_set();
  const Button& button = the<Button>("OpenRate");
  EXPECT_TRUE(button.interactable);
  // Leaving the menu page makes the button inactive, so it misses the event sent by the thanks. It
  // catches up only when it starts again and reads the stored key.
  pages().ShowSettingPage();
  the<RatePage>().Open();
  the<RatePage>().ThankYouClick();
  EXPECT_EQ(settings::get_string(RatePage::rated_key), "true");
  EXPECT_FALSE(shows("RatePopup"));
  pages().ShowMenuPage();
  EXPECT_TRUE(button.interactable) << "it was not listening while its page was away";

  open_set();
  EXPECT_FALSE(the<Button>("OpenRate").interactable);
  // The key is put back so that the button starts in use; with the menu page showing, it is now
  // listening when the thanks come.
  settings::set_string(RatePage::rated_key, "false");
  open_set();
  the<RatePage>().ThankYouClick();
  EXPECT_FALSE(the<Button>("OpenRate").interactable) << "a listening button goes out of use at once";
}

TEST_F(PagePopups, TheShareOnlyEntersOnceShownAndRecordsAShare) {
  open_set();
  SharePage& share = the<SharePage>();
  // Open does not show a hidden popup; it only plays the entrance of one that is already active.
  share.Open();
  frames(2);
  EXPECT_FALSE(shows("SharePopup"));
  object("SharePopup").show();
  share.Open();
  wait(1);
  // The close button is scaled to 0 at first and has its full size by 3.5 seconds after the
  // opening, which keeps the player from closing the card at once.
  EXPECT_FLOAT_EQ(at("SharePopup/Card/Close").local_scale().x, 0) << "its close button waits";
  wait(2.5f);
  EXPECT_FLOAT_EQ(at("SharePopup/Card/Close").local_scale().x, 1);
  share.ShareClick();
  EXPECT_EQ(settings::get_string(SharePage::shared_key), "true");
  EXPECT_FALSE(shows("SharePopup"));
  EXPECT_EQ(the<CoinsStatus>().txt->text, "+500");
}

}  // namespace
}  // namespace game
