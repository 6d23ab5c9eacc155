/*
 * Walks through the truck menu, from the level panel, store, showroom and settings to the exit,
 * and checks what each step shows and stores. Most of these tests enter a scene built for them,
 * while a few use the real MyMenu to see that its panels are wired together. Progress, coins and
 * switches live in the settings store, so a test writes them before the scene opens and can open
 * it again to see what was kept. The last tests load the settings panel, the level builder and the
 * vehicle chooser on their own.
 */
#include "game/foundation/effects/endless_tweens.hpp"
#include "game/foundation/storage/data_manager.hpp"
#include "game/foundation/template/sound_players.hpp"
#include "game/garage/template/booster_store.hpp"
#include "game/garage/template/leftovers.hpp"
#include "game/garage/template/vehicle_selection.hpp"
#include "game/menus/template/level_selection.hpp"
#include "game/menus/template/main_menus.hpp"
#include "game/menus/template/my_menu.hpp"
#include "game/menus/template/settings_panel.hpp"
#include "game/services/template/daily_bonus.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

class TruckMenu : public GameTest {
 protected:
  // Progress and the answer to the privacy notice are stored before the scene is entered, because
  // the menu acts on both as it starts. An accepted notice is the normal case; without it the
  // notice is up and the back key behaves differently.
  void open(int unlocked = 0, bool accepted = true) {
    settings::set_int(_DataManager::_levelsUnlockedPrefKey, unlocked);
    settings::set_int(_DataManager::_splashVideo, accepted ? 1 : 0);
    enter("template/truck_menu");
  }
  /// Down for a frame, then up.
  void press_back() {
    input::feed::key(Key::escape, true);
    frames();
    input::feed::key(Key::escape, false);
    frames();
  }
  static bool is_open(std::string_view name) { return object(name).is_switched_on(); }
  static Button& level_button(int level) { return object("Level" + std::to_string(level)).require<Button>(); }
};

TEST_F(TruckMenu, TheLevelsUpToTheStoredCountOpenAndTheNextShakes) {
  // The marked level is the one at the stored count, held to the last of the three buttons: a
  // count of 7 opens all three and marks level 2.
  for (const auto& [unlocked, marked] : {std::pair{0, 0}, {1, 1}, {7, 2}}) {
    open(unlocked);
    MenuManager::Instance->On_Play_Button_Pressed();
    frames();
    for (int level = 0; level < 3; ++level) {
      EXPECT_EQ(level_button(level).interactable, level <= unlocked) << unlocked << " " << level;
      EXPECT_EQ(level_button(level).object().require<ShakeIt>().enabled(), level == marked);
      // The first child of a level's button is its marker, shown for the marked level alone.
      EXPECT_EQ(object("Level" + std::to_string(level)).child(0)->is_active(), level == marked);
    }
    EXPECT_EQ(level_button(marked).object().require<Image>().sprite, Picture::load("ui/icons/star"));
    EXPECT_TRUE(is_open("Play"));
  }
}

// The classic screens count their own levels and cash under "LevelsUnlocked" and "Cash"; neither opens a truck level.
TEST_F(TruckMenu, TheClassicScreensProgressOpensNoTruckLevel) {
  settings::set_int("LevelsUnlocked", 9);
  settings::set_int("Cash", 5000);
  open();
  MenuManager::Instance->On_Play_Button_Pressed();
  frames();
  EXPECT_FALSE(level_button(1).interactable);
  EXPECT_EQ(settings::get_int(_DataManager::CASH_PREFS), 0);
}

// After a replay of an older level, "Drive" plays the marked level, or the one tapped since.
TEST_F(TruckMenu, DrivePlaysTheMarkedLevelUntilAnotherIsTapped) {
  settings::set_int(_DataManager::_currentLevelNoPrefKey, 0);
  open(2);
  MenuManager::Instance->On_Play_Button_Pressed();
  frames();
  ASSERT_TRUE(object("Level2").child(0)->is_active());
  // Opening the level panel overwrites the stored 0 with the marked level, which is why Drive does
  // not replay the old one.
  EXPECT_EQ(settings::get_int(_DataManager::_currentLevelNoPrefKey), 2);
  // A tap makes both calls: one stores the level, the other moves the marker to it.
  the<LevelSelection_ViewPresenter>().Select_Level(1);
  the<LevelSelection_ViewPresenter>().HoverSelection(1);
  EXPECT_EQ(settings::get_int(_DataManager::_currentLevelNoPrefKey), 1);
  EXPECT_TRUE(object("Level1").child(0)->is_active());
  EXPECT_FALSE(object("Level2").child(0)->is_active());
}

// Back with nothing left on the page stack goes to the main panel.
TEST_F(TruckMenu, PanelsHandOverThroughThePageStack) {
  open();
  MenuManager& menu = *MenuManager::Instance;
  menu.On_Play_Button_Pressed();
  EXPECT_TRUE(is_open("Levels") && !is_open("Main"));
  the<LevelSelection_ViewPresenter>().Onclick_Store();
  frames();
  EXPECT_TRUE(is_open("Store") && !is_open("Levels"));
  the<Store_ViewPresenter>().On_Back_Pressed();
  EXPECT_TRUE(is_open("Levels") && !is_open("Store"));
  the<LevelSelection_ViewPresenter>().On_Back_Pressed();
  EXPECT_TRUE(is_open("Main") && !is_open("Levels"));
  // Each way back took its page off the stack, so nothing is left once the main panel shows.
  EXPECT_THAT(menu._menuStack, IsEmpty());

  // The store is switched on directly and puts nothing on the stack, which is the case where Back
  // has to fall back to the main panel.
  object("Main").hide();
  object("Store").show();
  the<Store_ViewPresenter>().On_Back_Pressed();
  EXPECT_TRUE(is_open("Main") && !is_open("Store"));
  EXPECT_EQ(settings::get_int(_DataManager::HEALTH_MULTIPLIER_PREFS), 3);
  EXPECT_TRUE(settings::get_int(_DataManager::USE_SHIELDBOOSTER_PREFS));
}

TEST_F(TruckMenu, ALevelSendsThePlayerBackToTheLevelPanelOnce) {
  settings::set_string(_DataManager::_currentSelection, "Levels");
  open();
  EXPECT_TRUE(is_open("Levels") && !is_open("Main") && !is_open("Showroom"));
  // The request for the level panel is used up as it is read, so the second opening shows the main
  // panel.
  EXPECT_EQ(settings::get_string(_DataManager::_currentSelection), "Menu");
  open();
  EXPECT_TRUE(is_open("Main") && !is_open("Levels"));
}

// One press does one thing: the press that closes a popup leaves the exit panel where it is.
TEST_F(TruckMenu, TheBackKeyClosesPanelsOrLeavesOnTwoPressesWithinThreeSeconds) {
  const auto exit_is_away = [] { return glm::distance(object("Exit").position(), object("Away").position()) < 1; };
  open();
  object("Settings").show();
  // This press is spent on the settings panel, so the exit panel must still be in its place half a
  // second later.
  press_back();
  EXPECT_FALSE(is_open("Settings"));
  wait(0.5f);
  EXPECT_TRUE(exit_is_away());
  press_back();
  wait(0.5f);
  EXPECT_FALSE(exit_is_away());
  EXPECT_FALSE(screen::state.quit_requested);
  // With the half second before it, four seconds have passed since the last press. The next press
  // therefore counts as a first one again, and the one a second later quits.
  wait(3.5f);
  press_back();
  EXPECT_FALSE(screen::state.quit_requested);
  wait(1);
  press_back();
  EXPECT_TRUE(screen::state.quit_requested);
}

// Like the menu's other popups, the exit panel dims and blocks the main panel while it is up.
TEST_F(TruckMenu, TheExitPanelBlocksTheMainPanelWhileItIsUp) {
  settings::set_int(_DataManager::_splashVideo, 1);
  enter("MyMenu");
  // Asks which control a tap on the middle of the bonus button would hit. A hit on one of the
  // button's children counts as well, while a panel lying above gives another control or none.
  const auto reaches_bonus = [] {
    const Control* hit = ui::control_at(object("Bonus").require<Widget>().screen_rect().centre());
    return hit && hit->object().is_within(object("Bonus"));
  };
  ASSERT_TRUE(reaches_bonus());
  press_back();
  wait(0.5f);
  EXPECT_FALSE(reaches_bonus());
  tap(object("Stay").require<Widget>().screen_rect().centre());
  wait(0.5f);
  EXPECT_TRUE(reaches_bonus());
  EXPECT_FALSE(screen::state.quit_requested);
}

// The main panel's coins follow a claimed daily bonus at once, as the level panel's and the store's do.
TEST_F(TruckMenu, TheMainPanelShowsTheCoinsOfAClaimedBonus) {
  settings::set_int(_DataManager::_splashVideo, 1);
  // A last opening this long ago makes a bonus due, so its panel is open as soon as the menu
  // starts.
  settings::set_string(DailyBonus::GAME_LAST_OPENED, "2000-01-01 00:00:00");
  enter("MyMenu");
  ASSERT_TRUE(is_open("BonusPanel"));
  tap(object("Day1").require<Widget>().screen_rect().centre());
  frames();
  EXPECT_EQ(settings::get_int(_DataManager::COINS_PREFS), 100);
  // A single frame after the tap the label already shows the 100 coins, without the menu being
  // opened again.
  EXPECT_EQ(the<PlayerSelection>().Earning->text, "100");
}

TEST_F(TruckMenu, BeforeThePrivacyNoticeIsAcceptedTheBackKeyOnlyCounts) {
  open(0, false);
  EXPECT_TRUE(is_open("Privacy"));
  // While the notice is not accepted, a press of the back key closes nothing. It still counts, so
  // the second press quits.
  object("Settings").show();
  press_back();
  EXPECT_TRUE(is_open("Settings"));
  press_back();
  EXPECT_TRUE(screen::state.quit_requested);
  the<MyMenu>().UpdatePolicy();
  EXPECT_EQ(settings::get_int(_DataManager::_splashVideo), 1);
}

// The menu puts the stored quality in force as it starts, though its settings panel stays shut until it is opened.
TEST_F(TruckMenu, TheStoredQualityHoldsFromTheMenusStart) {
  settings::set_int(_DataManager::_splashVideo, 1);
  // The order matters: ULTRA is not a known quality, so it logs one Exception and leaves the 3
  // that HIGH put in force. Its empty face says that there is no button to check.
  for (const auto& [stored, quality, face] : {std::tuple{"LOW", 1, "Low"}, {"HIGH", 3, "High"}, {"ULTRA", 3, ""}}) {
    settings::set_string(_DataManager::_highScorePref, stored);
    debug_lines.clear();
    enter("MyMenu");
    EXPECT_EQ(screen::state.quality, quality) << stored;
    EXPECT_EQ(std::ranges::count(debug_lines, "Exception"), *face ? 0 : 1) << stored;
    EXPECT_FALSE(is_open("SettingsPanel"));
    EXPECT_EQ(settings::get_string(_DataManager::_highScorePref), stored);
    if (*face) {
      EXPECT_EQ(the<Image>(face).sprite, Picture::load("template/pages/choice_on")) << stored;
    }
  }
}

// The music switch leaves the stored sound alone.
TEST_F(TruckMenu, TheSwitchesStartFromWhatIsStoredAndKeepToTheirOwnKeys) {
  settings::set_float(_DataManager::_musicSpeed, 0);
  open();
  // The buttons are named after what they do, so the one that turns music on shows while music is
  // off. Nothing is stored for the sound, which then counts as on.
  EXPECT_TRUE(is_open("MusicOn") && !is_open("MusicOff"));
  EXPECT_TRUE(is_open("SoundOff") && !is_open("SoundOn"));
  EXPECT_EQ(audio::level("MusicVol"), -80);
  EXPECT_EQ(audio::level("SoundVol"), 10);
  MyMenu& menu = the<MyMenu>();
  menu.mOn();
  EXPECT_TRUE(is_open("MusicOff") && !is_open("MusicOn"));
  menu.sOFF();
  EXPECT_EQ(settings::get_float(_DataManager::_soundSpeed), 0);
  EXPECT_EQ(settings::get_float(_DataManager::_musicSpeed), 1);
  EXPECT_EQ(audio::level("SoundVol"), -80);
  EXPECT_TRUE(SoundManagers::instance->isMainMenu);
}

TEST_F(TruckMenu, TheShowroomStepsWithinItsVehiclesAndStoresTheOneInView) {
  settings::set_int(_DataManager::COINS_PREFS, 100);
  open();
  PlayerSelection& room = *PlayerSelection::instance;
  EXPECT_EQ(settings::get_int(_DataManager::_currentCarNoPrefKey), 0);
  // A step before the first vehicle is refused, and the refusal is what switches the button off.
  room.Previous();
  EXPECT_FALSE(the<Button>("Previous").interactable);
  room.Next();
  room.Next();
  EXPECT_EQ(room.currentMaterial, 2);
  // Reaching the last vehicle leaves the button usable; it goes dead after the next step, which is
  // refused.
  EXPECT_TRUE(the<Button>("Next").interactable);
  room.Next();
  EXPECT_EQ(room.currentMaterial, 2);
  EXPECT_FALSE(the<Button>("Next").interactable);
  EXPECT_EQ(settings::get_int(_DataManager::_currentCarNoPrefKey), 2);
  // Gives the vehicles time to slide into place and the bars time to fill.
  wait(2);
  EXPECT_THAT(object("Vehicle2").position(), IsAt(0, 0));
  EXPECT_THAT(object("Vehicle1").position(), IsAt(20, 0));
  EXPECT_NEAR(the<Image>("Bar2").fill, 0.88f, 1e-3);

  EXPECT_EQ(the<Text>("Price").text, "300");
  // 100 coins do not cover a price of 300, so the popup opens and the balance is untouched.
  room.BuyPlayer();
  EXPECT_TRUE(is_open("NotEnough"));
  EXPECT_EQ(settings::get_int(_DataManager::COINS_PREFS), 100);
  room.NotEnoughBalance();
  room.Previous();
  // Vehicle 1 costs exactly the 100 coins that are left, and a balance equal to the price is
  // enough.
  room.BuyPlayer();
  EXPECT_EQ(settings::get_int(_DataManager::COINS_PREFS), 0);
  EXPECT_EQ(the<Text>("Price").text, "Owned");
  EXPECT_EQ(the<Text>("Coins").text, "0");
  EXPECT_TRUE(is_open("Play") && !is_open("Buy") && !is_open("Lock"));
}

TEST_F(TruckMenu, AShortStoredListOfOwnedVehiclesKeepsTheShowroomsOwnForTheRest) {
  settings::set_int(_DataManager::COINS_PREFS, 500);
  open();
  PlayerSelection::instance->SetValue(1);
  PlayerSelection::instance->BuyPlayer();
  EXPECT_EQ(_DataManager::Instance->currentPlayer.get(), (std::vector<bool>{true, true, false}));
  // A list of one entry for three vehicles: the entry overrides the first vehicle, and the other
  // two keep what the showroom itself says. Vehicle 1, bought above, is therefore no longer owned.
  _DataManager::Instance->currentPlayer = std::vector<bool>{false};
  open();
  EXPECT_THAT(PlayerSelection::instance->isBuy, ElementsAre(0, 0, 0));
  PlayerSelection::instance->SetValue(2);
  EXPECT_EQ(the<Text>("Price").text, "300");
}

TEST_F(TruckMenu, PlainSpecsComeAtOnceAndUnknownVehiclesKeepTheBars) {
  open();
  PlayerSelection& room = *PlayerSelection::instance;
  for (const auto& [index, fill] : {std::pair{9, 0.77f}, {14, 0.77f}}) {
    // Setting the index directly goes past the limits of Next, which stops at the last vehicle in
    // the room.
    room.currentMaterial = index;
    room.SpecsPannelShow();
    // No time passes after the call, so the bar must be filled within it. Index 14 comes second
    // because it has to keep the 0.77 that index 9 left behind.
    EXPECT_FLOAT_EQ(the<Image>("Bar4").fill, fill) << index;
  }
}

using TruckSettings = GameTest;

TEST_F(TruckSettings, QualityIsStoredAndEachSliderKeepsToItsOwnSwitch) {
  settings::set_float(_DataManager::_musicSpeed, 0);
  load(R"(<object><SoundManagers/></object><object name="Canvas"><Canvas/>
            <object><SettingsManager High="High" Med="Med" Low="Low" Green="ui/icons/check" White="ui/icons/close"
                                     MusicSlider="Music" SoundSlider="Sound"/>
              <object name="High" size="10"><Image/></object><object name="Med" size="10"><Image/></object>
              <object name="Low" size="10"><Image/></object>
              <object name="Music" size="100 10"><Slider/></object><object name="Sound" size="100 10"><Slider/></object>
            </object></object>)");
  SettingsManager& panel = the<SettingsManager>();
  // Just the music switch is stored, as 0; the sound has no stored value and starts at 1.
  EXPECT_EQ(the<Slider>("Music").value(), 0) << "the sliders start where the switches are";
  EXPECT_EQ(the<Slider>("Sound").value(), 1);
  // With no quality stored the panel takes the middle one and ticks its button.
  EXPECT_EQ(screen::state.quality, 2);
  EXPECT_EQ(the<Image>("Med").sprite, Picture::load("ui/icons/check"));
  panel.QualityChange("LOW");
  EXPECT_EQ(screen::state.quality, 1);
  EXPECT_EQ(settings::get_string(_DataManager::_highScorePref), "LOW");
  panel.QualityChange("ULTRA");
  // An unknown name is logged and changes nothing, so the tick stays on Low.
  EXPECT_THAT(debug_lines, Contains("Exception"));
  EXPECT_EQ(the<Image>("Low").sprite, Picture::load("ui/icons/check"));

  settings::set_float(_DataManager::_soundSpeed, 1);
  // The level is 20 times the base-ten logarithm of the share, plus 10: a share of 0.5 gives
  // -6.0206 + 10 = 3.9794, and 1 gives 10. A share of 0.05 counts as off and gives -80 in place of
  // about -16.
  for (const auto& [share, stored, level] : {std::tuple{0.05f, 0.f, -80.f}, {0.5f, 1.f, 3.9794f}, {1.f, 1.f, 10.f}}) {
    the<Slider>("Music").set_value(share);
    panel.SetMusic();
    EXPECT_EQ(settings::get_float(_DataManager::_musicSpeed), stored) << share;
    EXPECT_NEAR(audio::level("MusicVol"), level, 1e-3);
  }
  EXPECT_EQ(settings::get_float(_DataManager::_soundSpeed), 1);
}

TEST_F(TruckSettings, TheLevelBuilderBuildsTheChosenLevelOrOneOfItsList) {
  // The list has five levels. A stored 20 builds index 3 and a stored -2 builds index 0, so a
  // number outside the list still gives a level that can be built.
  for (const auto& [stored, built] : {std::pair{1, 1}, {20, 3}, {-2, 0}}) {
    settings::set_int(_DataManager::_currentLevelNoPrefKey, stored);
    load(
        R"(<object><LevelsManager levels="ui/counter, ui/counter, ui/counter, ui/counter, ui/counter" Level_obj="Shown"/></object>
            <object name="Shown" active="false"/>)");
    EXPECT_EQ(the<LevelsManager>().DummyLvNo, built) << stored;
    EXPECT_TRUE(the<LevelsManager>().gob);
    EXPECT_TRUE(object("Shown").is_active());
  }
}

TEST_F(TruckSettings, ThePriceTablesAreCopiedWhole) {
  PriceInfo::Init();
  // Stops the test if the count is wrong, because the lines below index into the list.
  ASSERT_EQ(PriceInfo::priceDetailsList.size(), 5u);
  EXPECT_EQ(PriceInfo::priceDetailsList[0].price.size(), 10u);
  EXPECT_EQ(PriceInfo::priceDetailsList[3].price.back(), 5000);
  load(R"(<object name="Eye"/><object name="A" at="5 0 0"/><object name="B" at="9 0 0"/>
          <object><VehicleSelection cam="Eye" cars="A, B" speed="60"/></object>)");
  VehicleSelection& chooser = the<VehicleSelection>();
  // Going back from the first of two cars wraps round to the last, so the index becomes 1 and the
  // camera object travels to B at x 9 within the half second.
  chooser.Back();
  wait(0.5f);
  EXPECT_EQ(chooser.i, 1);
  EXPECT_THAT(object("Eye").position(), IsNear(Vec3{9, 0, 0}, 0.01f));
}

}  // namespace
}  // namespace game
