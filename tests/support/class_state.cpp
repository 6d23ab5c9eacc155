// The game's class-level values, which outlive a runtime: each test starts from the values that the program
// started with, as a fresh process would. tests/game/class_state_test.cpp finds every class-level value of the game and
// fails on one that is neither put back here nor left out below with its reason.

#include "game/editor/legacy/drag_leftovers.hpp"
#include "game/editor/legacy/shape_strip.hpp"
#include "game/editor/legacy/test_ride_end.hpp"
#include "game/editor/legacy/user_level_screens.hpp"
#include "game/editor/pages/level_board.hpp"
#include "game/editor/pages/level_lists.hpp"
#include "game/editor/palette/piece_factory.hpp"
#include "game/editor/palette/piece_palette.hpp"
#include "game/editor/palette/theme_picker.hpp"
#include "game/editor/pieces/piece_handle.hpp"
#include "game/editor/scene/editor_camera.hpp"
#include "game/editor/scene/editor_level_controller.hpp"
#include "game/editor/scene/editor_pause.hpp"
#include "game/editor/scene/main_view.hpp"
#include "game/editor/scene/user_level_ride.hpp"
#include "game/editor/store/level_store.hpp"
#include "game/editor/tutorial/older_tutorial.hpp"
#include "game/editor/tutorial/tutorial.hpp"
#include "game/foundation/effects/appearances.hpp"
#include "game/foundation/effects/endless_tweens.hpp"
#include "game/foundation/effects/scenery_recyclers.hpp"
#include "game/foundation/fitting/aspect_fitting.hpp"
#include "game/foundation/fitting/texture_fitting.hpp"
#include "game/foundation/flow/loading_screen.hpp"
#include "game/foundation/flow/title_screen.hpp"
#include "game/foundation/input/strip_slider.hpp"
#include "game/foundation/input/swipe_control.hpp"
#include "game/foundation/leftovers/leftovers.hpp"
#include "game/foundation/sound/mute_buttons.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/foundation/storage/data_manager.hpp"
#include "game/foundation/template/managers.hpp"
#include "game/foundation/template/sound_players.hpp"
#include "game/garage/coin_wallet.hpp"
#include "game/garage/hub/garage_controller.hpp"
#include "game/garage/hub/garage_page.hpp"
#include "game/garage/hub/garage_preview.hpp"
#include "game/garage/legacy/legacy_menu.hpp"
#include "game/garage/legacy/outfit_preview.hpp"
#include "game/garage/pages/bike_page.hpp"
#include "game/garage/template/leftovers.hpp"
#include "game/garage/template/vehicle_selection.hpp"
#include "game/level_play/legacy/finish_blast.hpp"
#include "game/level_play/legacy/level_target.hpp"
#include "game/level_play/legacy_track/lifts.hpp"
#include "game/level_play/pages/level_pages.hpp"
#include "game/level_play/ride/celebration.hpp"
#include "game/level_play/ride/controls_help.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/level_play/template/hud.hpp"
#include "game/level_play/template/level_driver.hpp"
#include "game/level_play/template/missions.hpp"
#include "game/menus/hub/hub_controller.hpp"
#include "game/menus/hub/level_page.hpp"
#include "game/menus/hub/level_strip.hpp"
#include "game/menus/hub/main_menu.hpp"
#include "game/menus/hub/small_pages.hpp"
#include "game/menus/hub/world_page.hpp"
#include "game/menus/legacy/chapter_page.hpp"
#include "game/menus/legacy/legacy_extras.hpp"
#include "game/menus/legacy/page_animator.hpp"
#include "game/menus/pages/level_grid.hpp"
#include "game/menus/pages/page_switcher.hpp"
#include "game/menus/template/main_menus.hpp"
#include "game/riding/bike.hpp"
#include "game/riding/bike_spawner.hpp"
#include "game/riding/follow_camera.hpp"
#include "game/riding/legacy/bike_triggers.hpp"
#include "game/riding/legacy/cameras.hpp"
#include "game/riding/legacy/motorcycle.hpp"
#include "game/riding/opponent.hpp"
#include "game/riding/prototype/rider_parts.hpp"
#include "game/riding/race/race_pages.hpp"
#include "game/riding/race/race_result.hpp"
#include "game/riding/rider.hpp"
#include "game/services/ads/ad_scheduler.hpp"
#include "game/services/ads/ad_triggers.hpp"
#include "game/services/daily/daily_bonus.hpp"
#include "game/services/daily/daily_challenge.hpp"
#include "game/services/daily/daily_coins.hpp"
#include "game/services/notifications.hpp"
#include "game/services/popups/hub_popups.hpp"
#include "game/services/profile/sign_in.hpp"
#include "game/services/template/daily_bonus.hpp"
#include "game/wiring/navigation.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

/// Puts each value back to what it was when the table was made, and knows their names.
class StartingValues {
 public:
  /// `names` are the values' own, as the code spells them, between commas.
  template <class... T>
  void keep(std::string_view names, T&... values) {
    // The text is cut at every comma, so "A::x, A::y" gives the names A::x and A::y. A name with a
    // comma of its own, such as one with two template arguments, would fall into two. Nothing
    // compares the number of names with the number of values, so a caller that writes the names by
    // hand has to keep the two lists in step.
    for (const std::string_view name : split(names, ',')) names_.emplace_back(trimmed(name));
    (restores_.push_back([&value = values, first = values] { value = first; }), ...);
  }
  // Can run any number of times, since the closures assign from their copies and leave those as
  // they are. It is const although it changes the game's values: the writes go through references,
  // and the table itself stays the same.
  void restore() const {
    // An int that was 1 when it was kept and that a test has raised to 7 is 1 again after this
    // loop, and so after each later call. The values go back in the order in which they were kept.
    for (const auto& restore : restores_) restore();
  }
  // The names stand in the order of the keep calls. The reference is good for as long as the table
  // lives.
  const std::vector<std::string>& names() const { return names_; }

 private:
  // One closure for each value, which hides the value's type so that flags, numbers and objects
  // share one list. A closure holds a reference to the value and a copy of it, so the value must
  // outlive the table, as a static member does, and must be copyable and assignable. A const value
  // or a plain array does not compile here. The copy goes as deep as the type's own copying does:
  // of a raw pointer the address is put back, not the state of what it points to.
  std::vector<std::function<void()>> restores_;
  // Kept for reporting alone: restoring does not look at the names, so a misspelt one in a
  // handwritten list changes what is reported and not what is restored.
  std::vector<std::string> names_;
};

/// Reaches the ratios that a fitting class keeps to itself.
template <class Fitting>
struct Opened : Fitting {
  using SharedFitting<Fitting>::ratios;
};

/// Keeps the values, under the names that the code gives them.
#define KEEP(...) values.keep(#__VA_ARGS__, __VA_ARGS__)

// Builds the table by copying what the values hold at the moment of the call, so it has to run
// before anything has changed them. A class-level value that is added to the game gets its place
// here, or in class_state_left_out with a reason. The table can be returned by value because its
// closures refer to the static members and not to the table.
StartingValues made_at_the_start() {
  StartingValues values;
  // The macro hands over its arguments twice, as text and as variables. This line calls
  // keep("Drag2::ishit1, Drag2::dragStops", Drag2::ishit1, Drag2::dragStops), which adds two names
  // and two closures.
  KEEP(Drag2::ishit1, Drag2::dragStops);
  KEEP(checkController::gameObjectSelected);
  KEEP(snapper::iammoving, snapper::allOthers);
  KEEP(Levelcomplete::publishpopup, Levelcomplete::publishtext, Levelcomplete::i);
  KEEP(Downloadlvlbtn::meee, Downloadlvlbtn::lvlnametext);
  KEEP(createlevelsscroll::mee);
  KEEP(downloadlevelsscroll::mee);
  // A list may run over several lines: turning it into text makes a single space of each line
  // break and its indentation, and trimming takes that space off the name.
  KEEP(SliderControlVertical::mee, SliderControlVertical::levelsloaded, SliderControlVertical::levelboardopened,
       SliderControlVertical::EditorLevelsUnlocked, SliderControlVertical::currentlevel_editor,
       SliderControlVertical::currentSlectedTab);
  KEEP(SliderControlHorizontal::mee);
  KEEP(SlidercreatelvlControlHorizontal::mee, SlidercreatelvlControlHorizontal::createlvledit);
  KEEP(prevCreated::lvledit, prevCreated::overwriteLevelName);
  KEEP(Inventory::point, Inventory::IsTestingModeEnabled);
  KEEP(InventoryList::mee, InventoryList::isOpen, InventoryList::objectNameToCreate);
  KEEP(InventoryObjTypeList::mee);
  KEEP(InventoryObject::objectSelected);
  KEEP(ThemesList::mee, ThemesList::isOpen);
  KEEP(RTController::InventortList, RTController::highLightedObject, RTController::selectedObject,
       RTController::ControllerOnScreen, RTController::SnapOn);
  KEEP(MainCamera::mee);
  KEEP(RTCameraController::me, RTCameraController::CamSlide);
  KEEP(LevelEditorController::instance, LevelEditorController::isLevelCompleted, LevelEditorController::lcEffectsPos,
       LevelEditorController::TotalScore);
  KEEP(Editortarget::ispaused, Editortarget::startTime);
  KEEP(MainView::mee, MainView::allobjs, MainView::nowinTestMode, MainView::selctedoneobj, MainView::OjbDragging,
       MainView::closeBtnBox);
  KEEP(Crashsetup::mee);
  KEEP(LevelParser::mee, LevelParser::_FileName, LevelParser::levelpath, LevelParser::allnodes,
       LevelParser::unread_pieces, LevelParser::displaytimer, LevelParser::startime, LevelParser::dialychallenge);
  KEEP(TutorialCheck::mee, TutorialCheck::inTutorialMoode, TutorialCheck::HelpCount, TutorialCheck::Deadpoint);
  KEEP(Tutorialhelp::Obj, Tutorialhelp::HelpMode, Tutorialhelp::Helpcount, Tutorialhelp::HelpNum, Tutorialhelp::Xpos,
       Tutorialhelp::Ypos);
  KEEP(InfoText::obj);
  KEEP(tweenTexture::mee);
  KEEP(ScenarioCamTrigger::me);
  KEEP(UIResolutionSet::Multiplier, UIResolutionSet::isDefaultResolution);
  // Called without the macro, which would record the names as Opened<GUIItils>::ratios and
  // Opened<Guitexscale>::ratios instead of those that the code uses. SharedFitting is a template
  // over the fitting class, so the two classes have separate ratios and both are kept. The names
  // and the values must stay in the same order.
  values.keep("GUIItils::ratios, Guitexscale::ratios", Opened<GUIItils>::ratios, Opened<Guitexscale>::ratios);
  KEEP(GUIItils::buttonwidth, GUIItils::buttonheight, GUIItils::pageres, GUIItils::minscreen);
  KEEP(loading::Instance, loading::asyncObject, loading::ImgOrgPos, loading::levelname);
  KEEP(Premenu::runWithOutStop);
  KEEP(SliderControllerNew::Mee);
  KEEP(SwipeControlXY::canClickable);
  KEEP(CollisionTester2D::front_collided, CollisionTester2D::rear_collided);
  // SoundManager, SoundManagers and _SoundManager are three classes with values of their own, so
  // the two lines for the others further down are no repeats of this one.
  KEEP(SoundManager::obj, SoundManager::ismutemusic, SoundManager::ismutesound);
  KEEP(_DataManager::Instance);
  KEEP(_GameManager::Instance);
  KEEP(_GameplayManager::Instance);
  KEEP(SoundManagers::instance);
  KEEP(_SoundManager::Instance);
  KEEP(UpdateMyCoins::Obj);
  KEEP(UpgradeController_QX::mee, UpgradeController_QX::itemsLocksStatus);
  KEEP(UpgradePage_Korvane::instance, UpgradePage_Korvane::bikeUpgradeVisits);
  KEEP(BikeUpgrade_Menu::Instance);
  KEEP(LegacyGarage::bikenumber, LegacyGarage::helmetcount, LegacyGarage::jerseycount, LegacyGarage::packcount,
       LegacyGarage::paintcount, LegacyGarage::countbike, LegacyGarage::counthelmet, LegacyGarage::countjersey,
       LegacyGarage::countpack, LegacyGarage::countpaint, LegacyGarage::Levelnumber, LegacyGarage::skyboxnumber,
       LegacyGarage::lvldistance, LegacyGarage::islevelcomplete, LegacyGarage::Iscreatenew, LegacyGarage::Isdialymode,
       LegacyGarage::InCrateLvl, LegacyGarage::InDownloadLvl);
  KEEP(biketexturechange::isbikeclicked);
  KEEP(UpgradePage::obj);
  KEEP(PriceInfo::priceDetailsList);
  KEEP(CameraRotate::instance);
  KEEP(PlayerSelection::instance);
  KEEP(Finishblast::isfinished);
  // Editortarget has an ispaused and a startTime too. They are separate variables, and keeping one
  // class's pair does nothing for the other's.
  KEEP(Leveltarget::Levelfailobj, Leveltarget::isreset, Leveltarget::ispaused, Leveltarget::Scoretoassign,
       Leveltarget::Timetoassign, Leveltarget::count, Leveltarget::isboost, Leveltarget::skipIt, Leveltarget::startTime,
       Leveltarget::roundedRestSeconds);
  KEEP(ScoreManager::score);
  KEEP(pendulumTrigger::canMovePend);
  KEEP(InGameUIManager::Obj, InGameUIManager::isFromIngame);
  KEEP(GameEffectsControler::instance);
  KEEP(Help::obj, Help::helpshown);
  KEEP(JoyStickTest::joystickActivated);
  // The values in one call need not share a type, since each gets a closure made for its own type.
  // This call adds eleven names and eleven closures.
  KEEP(GameController::Instance, GameController::StuntDone, GameController::resumes_ride,
       GameController::starsCollected, GameController::TotalScore, GameController::savepoint,
       GameController::lcEffectsPos, GameController::IsresumePage, GameController::isLevelCompleted,
       GameController::has_failed, GameController::levelscores);
  KEEP(_UIController::Instance);
  KEEP(gameplayController::instance, gameplayController::levelTimer);
  KEEP(monsterRotation::instance);
  KEEP(MissionManager::instance);
  KEEP(ParkingManager::instance);
  KEEP(AllMenuController_Korvane::startwithPage);
  KEEP(LevelSelection_Korvane::SelectedLevel);
  KEEP(CreateLevelButtons_QX::totalLevelsInGame, CreateLevelButtons_QX::totalLevelsInGameW1,
       CreateLevelButtons_QX::totalLevelsInGameW2);
  KEEP(Menu_Korvane::instance, Menu_Korvane::IsMultiPlayer, Menu_Korvane::Is_Ai, Menu_Korvane::goingtoFail);
  KEEP(ExitPopUp::instance);
  KEEP(SelectWorld_QX::selectedWorld);
  KEEP(Chapterselection::locks);
  KEEP(capture::Count, capture::Photosarray, capture::Mee);
  KEEP(timers::displaytimer);
  // Menu_Morv::morecoinposs is absent on purpose: class_state_left_out lists it with the reason.
  KEEP(Menu_Morv::mee, Menu_Morv::InMenuActive, Menu_Morv::InOptionsActive, Menu_Morv::InUserlvlActive,
       Menu_Morv::Inselectthemeactive, Menu_Morv::downloadlvlactive, Menu_Morv::canPlayChallenge,
       Menu_Morv::coinsformenu);
  // Not the class LevelSelection_Korvane kept above, whose SelectedLevel is another variable.
  KEEP(LevelselectionPage::CurrentLevel);
  KEEP(UIManager::Obj);
  KEEP(MenuManager::Instance);
  KEEP(BikeControllers::Instance);
  KEEP(RBike::obj);
  KEEP(BikeUpgrade::Instance, BikeUpgrade::current_bike, BikeUpgrade::current_jacket, BikeUpgrade::current_pant,
       BikeUpgrade::current_helmet);
  KEEP(SmoothFollowCs::mee, SmoothFollowCs::angle);
  KEEP(BodyTriggerCs::EditorlevelComplete, BodyTriggerCs::Islevelcompleted, BodyTriggerCs::UserCreatedLevelComple);
  KEEP(tireCamSwitch::changeCamAngle, tireCamSwitch::boosterEnable, tireCamSwitch::bombblasted, tireCamSwitch::objex,
       tireCamSwitch::savedPoint, tireCamSwitch::bikeposNew);
  KEEP(triggercheck::istriggered, triggercheck::islongview, triggercheck::isground, triggercheck::savepos);
  KEEP(Introcam::isskiped);
  KEEP(camfollow::height, camfollow::angle);
  KEEP(Motorcycle_Controller::crash, Motorcycle_Controller::crashed, Motorcycle_Controller::isControllable,
       Motorcycle_Controller::score, Motorcycle_Controller::onGround);
  KEEP(wheelalignment::isair);
  KEEP(RBikeOpponent::_instance);
  KEEP(ControllersManager::Instance);
  KEEP(ConnectingPlayers::Instance);
  KEEP(SelectMultiPlayerWorld::Instance, SelectMultiPlayerWorld::PayToPlay);
  KEEP(MultiPlayerFinish::Instance);
  KEEP(CharController::obj);
  KEEP(StuntController::Obj);
  KEEP(AdManager::_instance);
  KEEP(OnRewardedComplete::instance);
  KEEP(RemoteValues::Instance);
  KEEP(DailyBonus_QX::dailyBonusOpened);
  KEEP(DailyChallangePage_QX::isDailyChalLevelPlaying);
  KEEP(DailyChallengeTimer::mee, DailyChallengeTimer::DailyChallangeActive, DailyChallengeTimer::lasttime);
  // Three classes have a member called lasttime, so the names are kept with their class in front,
  // which tells them apart.
  KEEP(RCCoins::lasttime);
  KEEP(NotificationController::instance, NotificationController::lasttime, NotificationController::currentTime);
  KEEP(moreRacingGames_QX::Morebtn);
  KEEP(PlayServicesController::instance);
  KEEP(DailyBonus::instance);
  KEEP(DailyBonusManager::Instance);
  // A call may mix classes; the grouping by class elsewhere is for the reader and makes no
  // difference to the table.
  KEEP(MuteMusic::IsMute, MuteSounds::IsMute);
  return values;
}

// The table is made at the first call, whether that comes from restore_class_state or from
// class_state_kept, and is the same one from then on. What the values hold at that first call is
// what counts as their start, so it must come before a test changes any of them.
const StartingValues& starting_values() {
  // Being local to the function, the table waits until it is asked for. At namespace scope it
  // could be built before the static members of other source files have their first values, and
  // would then copy the wrong ones.
  static const StartingValues first = made_at_the_start();
  return first;
}

}  // namespace

// Puts the kept values back by assignment and has the router leave its screen set. The first call
// copies the values and at once writes the same ones back, which changes nothing but fixes the
// start that later calls return to.
void restore_class_state() {
  starting_values().restore();
  // This is what the entry for ScreenSetRouter::entered_ in class_state_left_out relies on.
  // Without the call, that value would carry over from one test to the next with nothing else here
  // to reset it.
  ScreenSetRouter::leave();  // its set is its own
}

// Restores nothing, but if it is the first to ask for the table it also fixes the starting values,
// just as restore_class_state would.
const std::vector<std::string>& class_state_kept() { return starting_values().names(); }

// Maps a value's full name, spelt as it would be in KEEP, to the reason why the table does not
// hold it. An entry resets nothing by itself, so its reason has to stay true: if Menu_Morv's start
// no longer set morecoinposs, that value would belong in the table. The transparent comparison
// lets a name be looked up as a string_view without making a string of it.
const std::map<std::string, std::string, std::less<>>& class_state_left_out() {
  static const std::map<std::string, std::string, std::less<>> left_out{
      {"Menu_Morv::morecoinposs", "Menu_Morv's start sets it"},
      {"DruskCustomEvent::onSomeBodyMoving", "an event, which each behaviour that listens leaves as it is disabled"},
      {"ScreenSetRouter::entered_", "restore_class_state has the router forget it"},
  };
  // The map is static, so the reference stays good after the function returns.
  return left_out;
}

}  // namespace game
