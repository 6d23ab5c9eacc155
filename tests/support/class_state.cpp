// The game's class-level values, which outlive a runtime: each test starts from the values that the program
// started with, as a fresh process would. Events are left out: a behaviour leaves them as it is disabled. So are the
// private values of Menu_Morv, which its start sets, and ScreenSetRouter's, which it forgets when told to.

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

/// Puts each value back to what it was when the table was made.
class StartingValues {
 public:
  template <class... T>
  void keep(T&... values) {
    (restores_.push_back([&value = values, first = values] { value = first; }), ...);
  }
  void restore() const {
    for (const auto& restore : restores_) restore();
  }

 private:
  std::vector<std::function<void()>> restores_;
};

StartingValues made_at_the_start() {
  StartingValues values;
  values.keep(Drag2::ishit1, Drag2::dragStops);
  values.keep(checkController::gameObjectSelected);
  values.keep(snapper::iammoving, snapper::allOthers);
  values.keep(Levelcomplete::publishpopup, Levelcomplete::publishtext, Levelcomplete::i);
  values.keep(Downloadlvlbtn::meee, Downloadlvlbtn::lvlnametext);
  values.keep(createlevelsscroll::mee);
  values.keep(downloadlevelsscroll::mee);
  values.keep(SliderControlVertical::mee, SliderControlVertical::levelsloaded, SliderControlVertical::levelboardopened,
              SliderControlVertical::EditorLevelsUnlocked, SliderControlVertical::currentlevel_editor,
              SliderControlVertical::currentSlectedTab);
  values.keep(SliderControlHorizontal::mee);
  values.keep(SlidercreatelvlControlHorizontal::mee, SlidercreatelvlControlHorizontal::createlvledit);
  values.keep(prevCreated::lvledit, prevCreated::overwriteLevelName);
  values.keep(Inventory::point, Inventory::IsTestingModeEnabled);
  values.keep(InventoryList::mee, InventoryList::isOpen, InventoryList::objectNameToCreate);
  values.keep(InventoryObjTypeList::mee);
  values.keep(InventoryObject::objectSelected);
  values.keep(ThemesList::mee, ThemesList::isOpen);
  values.keep(RTController::InventortList, RTController::highLightedObject, RTController::selectedObject,
              RTController::ControllerOnScreen, RTController::SnapOn);
  values.keep(MainCamera::mee);
  values.keep(RTCameraController::me, RTCameraController::CamSlide);
  values.keep(LevelEditorController::instance, LevelEditorController::isLevelCompleted,
              LevelEditorController::lcEffectsPos, LevelEditorController::TotalScore);
  values.keep(Editortarget::ispaused, Editortarget::startTime);
  values.keep(MainView::mee, MainView::allobjs, MainView::nowinTestMode, MainView::selctedoneobj, MainView::OjbDragging,
              MainView::closeBtnBox);
  values.keep(Crashsetup::mee);
  values.keep(LevelParser::mee, LevelParser::_FileName, LevelParser::levelpath, LevelParser::allnodes,
              LevelParser::unread_pieces, LevelParser::displaytimer, LevelParser::startime,
              LevelParser::dialychallenge);
  values.keep(TutorialCheck::mee, TutorialCheck::inTutorialMoode, TutorialCheck::HelpCount, TutorialCheck::Deadpoint);
  values.keep(Tutorialhelp::Obj, Tutorialhelp::HelpMode, Tutorialhelp::Helpcount, Tutorialhelp::HelpNum,
              Tutorialhelp::Xpos, Tutorialhelp::Ypos);
  values.keep(InfoText::obj);
  values.keep(tweenTexture::mee);
  values.keep(ScenarioCamTrigger::me);
  values.keep(UIResolutionSet::Multiplier, UIResolutionSet::isDefaultResolution);
  values.keep(GUIItils::buttonwidth, GUIItils::buttonheight, GUIItils::pageres, GUIItils::minscreen);
  values.keep(loading::Instance, loading::asyncObject, loading::ImgOrgPos, loading::levelname);
  values.keep(Premenu::runWithOutStop);
  values.keep(SliderControllerNew::Mee);
  values.keep(SwipeControlXY::canClickable);
  values.keep(CollisionTester2D::front_collided, CollisionTester2D::rear_collided);
  values.keep(SoundManager::obj, SoundManager::ismutemusic, SoundManager::ismutesound);
  values.keep(_DataManager::Instance);
  values.keep(_GameManager::Instance);
  values.keep(_GameplayManager::Instance);
  values.keep(SoundManagers::instance);
  values.keep(_SoundManager::Instance);
  values.keep(UpdateMyCoins::Obj);
  values.keep(UpgradeController_QX::mee, UpgradeController_QX::itemsLocksStatus);
  values.keep(UpgradePage_Korvane::instance, UpgradePage_Korvane::bikeUpgradeVisits);
  values.keep(BikeUpgrade_Menu::Instance);
  values.keep(LegacyGarage::bikenumber, LegacyGarage::helmetcount, LegacyGarage::jerseycount, LegacyGarage::packcount,
              LegacyGarage::paintcount, LegacyGarage::countbike, LegacyGarage::counthelmet, LegacyGarage::countjersey,
              LegacyGarage::countpack, LegacyGarage::countpaint, LegacyGarage::Levelnumber, LegacyGarage::skyboxnumber,
              LegacyGarage::lvldistance, LegacyGarage::islevelcomplete, LegacyGarage::Iscreatenew,
              LegacyGarage::Isdialymode, LegacyGarage::InCrateLvl, LegacyGarage::InDownloadLvl);
  values.keep(biketexturechange::isbikeclicked);
  values.keep(UpgradePage::obj);
  values.keep(PriceInfo::priceDetailsList);
  values.keep(CameraRotate::instance);
  values.keep(PlayerSelection::instance);
  values.keep(Finishblast::isfinished);
  values.keep(Leveltarget::Levelfailobj, Leveltarget::isreset, Leveltarget::ispaused, Leveltarget::Scoretoassign,
              Leveltarget::Timetoassign, Leveltarget::count, Leveltarget::isboost, Leveltarget::skipIt,
              Leveltarget::startTime, Leveltarget::roundedRestSeconds);
  values.keep(ScoreManager::score);
  values.keep(pendulumTrigger::canMovePend);
  values.keep(InGameUIManager::Obj, InGameUIManager::isFromIngame);
  values.keep(GameEffectsControler::instance);
  values.keep(Help::obj, Help::helpshown);
  values.keep(JoyStickTest::joystickActivated);
  values.keep(GameController::Instance, GameController::StuntDone, GameController::resumes_ride,
              GameController::starsCollected, GameController::TotalScore, GameController::savepoint,
              GameController::lcEffectsPos, GameController::IsresumePage, GameController::isLevelCompleted,
              GameController::has_failed, GameController::levelscores);
  values.keep(_UIController::Instance);
  values.keep(gameplayController::instance, gameplayController::levelTimer);
  values.keep(monsterRotation::instance);
  values.keep(MissionManager::instance);
  values.keep(ParkingManager::instance);
  values.keep(AllMenuController_Korvane::startwithPage);
  values.keep(LevelSelection_Korvane::SelectedLevel);
  values.keep(CreateLevelButtons_QX::totalLevelsInGame, CreateLevelButtons_QX::totalLevelsInGameW1,
              CreateLevelButtons_QX::totalLevelsInGameW2);
  values.keep(Menu_Korvane::instance, Menu_Korvane::IsMultiPlayer, Menu_Korvane::Is_Ai, Menu_Korvane::goingtoFail);
  values.keep(ExitPopUp::instance);
  values.keep(SelectWorld_QX::selectedWorld);
  values.keep(Chapterselection::locks);
  values.keep(capture::Count, capture::Photosarray, capture::Mee);
  values.keep(timers::displaytimer);
  values.keep(Menu_Morv::mee, Menu_Morv::InMenuActive, Menu_Morv::InOptionsActive, Menu_Morv::InUserlvlActive,
              Menu_Morv::Inselectthemeactive, Menu_Morv::downloadlvlactive, Menu_Morv::canPlayChallenge,
              Menu_Morv::coinsformenu);
  values.keep(LevelselectionPage::CurrentLevel);
  values.keep(UIManager::Obj);
  values.keep(MenuManager::Instance);
  values.keep(BikeControllers::Instance);
  values.keep(RBike::obj);
  values.keep(BikeUpgrade::Instance, BikeUpgrade::current_bike, BikeUpgrade::current_jacket, BikeUpgrade::current_pant,
              BikeUpgrade::current_helmet);
  values.keep(SmoothFollowCs::mee, SmoothFollowCs::angle);
  values.keep(BodyTriggerCs::EditorlevelComplete, BodyTriggerCs::Islevelcompleted,
              BodyTriggerCs::UserCreatedLevelComple);
  values.keep(tireCamSwitch::changeCamAngle, tireCamSwitch::boosterEnable, tireCamSwitch::bombblasted,
              tireCamSwitch::objex, tireCamSwitch::savedPoint, tireCamSwitch::bikeposNew);
  values.keep(triggercheck::istriggered, triggercheck::islongview, triggercheck::isground, triggercheck::savepos);
  values.keep(Introcam::isskiped);
  values.keep(camfollow::height, camfollow::angle);
  values.keep(Motorcycle_Controller::crash, Motorcycle_Controller::crashed, Motorcycle_Controller::isControllable,
              Motorcycle_Controller::score, Motorcycle_Controller::onGround);
  values.keep(wheelalignment::isair);
  values.keep(RBikeOpponent::_instance);
  values.keep(ControllersManager::Instance);
  values.keep(ConnectingPlayers::Instance);
  values.keep(SelectMultiPlayerWorld::Instance, SelectMultiPlayerWorld::PayToPlay);
  values.keep(MultiPlayerFinish::Instance);
  values.keep(CharController::obj);
  values.keep(StuntController::Obj);
  values.keep(AdManager::_instance);
  values.keep(OnRewardedComplete::instance);
  values.keep(RemoteValues::Instance);
  values.keep(DailyBonus_QX::dailyBonusOpened);
  values.keep(DailyChallangePage_QX::isDailyChalLevelPlaying);
  values.keep(DailyChallengeTimer::mee, DailyChallengeTimer::DailyChallangeActive, DailyChallengeTimer::lasttime);
  values.keep(RCCoins::lasttime);
  values.keep(NotificationController::instance, NotificationController::lasttime, NotificationController::currentTime);
  values.keep(moreRacingGames_QX::Morebtn);
  values.keep(PlayServicesController::instance);
  values.keep(DailyBonus::instance);
  values.keep(DailyBonusManager::Instance);
  values.keep(MuteMusic::IsMute, MuteSounds::IsMute);
  return values;
}

}  // namespace

void restore_class_state() {
  static const StartingValues first = made_at_the_start();
  first.restore();
  ScreenSetRouter::leave();  // its set is its own
}

}  // namespace game
