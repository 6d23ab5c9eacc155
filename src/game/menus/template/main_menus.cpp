#include "game/menus/template/main_menus.hpp"

#include "game/foundation/flow/page.hpp"
#include "game/foundation/storage/data_manager.hpp"
#include "game/foundation/template/managers.hpp"
#include "game/foundation/template/sound_players.hpp"
#include "game/garage/template/vehicle_selection.hpp"
#include "game/level_play/template/hud.hpp"
#include "game/menus/template/level_selection.hpp"
#include "game/services/ads/ad_scheduler.hpp"
#include "game/services/ads/ad_triggers.hpp"

namespace game {
namespace {

constexpr float exit_panel_time = 0.4f, camera_flight = 2.5f, quit_window = 3;
constexpr int presses_to_quit = 2;

void play_button_click() {
  if (_SoundManager::Instance) _SoundManager::Instance->Play_ButtonClick_Sound();
}

_UIController* ui_controller_of_ui(Ref<_UIController>& cached, bool test_plainly) {
  const bool is_missing = test_plainly ? _ClassExtensions::IsNull(cached) : !cached;
  if (is_missing) {
    if (const Object* ui = find_object("UI")) cached = ui->get<_UIController>();
  }
  return cached.get();
}

}  // namespace

static const Register<MenuManager, MainMenuViewPresenter, CharacterSelectionViewPresenter, MyMenu> registered;

void MenuManager::describe(Reflection<MenuManager>& r) {
  using M = MenuManager;
  r.field("_mainMenu_Panel", &M::_mainMenu_Panel).field("_levelSelection_Panel", &M::_levelSelection_Panel);
  r.field("_storePanel", &M::_storePanel).field("Exit_Panel", &M::Exit_Panel);
  r.field("Loading_Image", &M::Loading_Image).field("_sampleCanvasPosition", &M::_sampleCanvasPosition);
  r.field("_sampleAwayPosition", &M::_sampleAwayPosition).field("Debug_Mode", &M::Debug_Mode);
  r.field("useDailyBonus", &M::useDailyBonus).field("_showStore", &M::_showStore);
  r.field("more_apps_link", &M::more_apps_link).field("rate_link", &M::rate_link);
  r.action("On_Play_Button_Pressed", &M::On_Play_Button_Pressed);
  r.action("Exit_Panel_Button_Pressed", &M::Exit_Panel_Button_Pressed);
  r.action("More_Apps", &M::More_Apps).action("RateUs", &M::RateUs);
}

void MenuManager::on_create() { Instance = this; }

void MenuManager::on_enable() {
  if (_mainMenu_Panel) _mainMenu_Panel->object().show();
  if (_levelSelection_Panel) _levelSelection_Panel->object().hide();
  if (Loading_Image) Loading_Image->hide();
  game_time::set_scale(1);
}

// The panel comes on the release of a press that found the main panel uncovered: the press that closes a popup over it
// does only that. This runs before the menu's own back step, which closes the popups on the press.
void MenuManager::on_frame() {
  const bool on_main = _mainMenu_Panel && _mainMenu_Panel->object().is_active();
  if (input::key_pressed(Key::escape)) back_found_main_ = on_main && !is_covered(_mainMenu_Panel->object());
  if (!input::key_released(Key::escape) || !std::exchange(back_found_main_, false) || !on_main) return;
  _AdsManager::show_Menu_Ads();
  if (Exit_Panel && _sampleCanvasPosition) {
    move_to(*Exit_Panel, {.xyz = _sampleCanvasPosition->position(), .time = exit_panel_time});
  }
}

void MenuManager::On_Play_Button_Pressed() {
  if (_mainMenu_Panel && _levelSelection_Panel) open_over(_mainMenu_Panel->object(), _levelSelection_Panel->object());
}

void MenuManager::Exit_Panel_Button_Pressed(bool quit) {
  play_button_click();
  if (quit) return screen::quit();
  if (Exit_Panel && _sampleAwayPosition) {
    move_to(*Exit_Panel, {.xyz = _sampleAwayPosition->position(), .time = exit_panel_time});
  }
}

void MenuManager::open_over(Object& from, Object& to) {
  _menuStack.emplace_back(from);
  to.show();
  from.hide();
}

void MenuManager::back_from(Object& from) {
  while (!_menuStack.empty() && !_menuStack.back()) _menuStack.pop_back();
  Ref<Object> below;
  if (!_menuStack.empty()) {
    below = _menuStack.back();
    _menuStack.pop_back();
  } else if (_mainMenu_Panel) {
    below = _mainMenu_Panel->object();
  }
  if (below) below->show();
  from.hide();
}

void MainMenuViewPresenter::describe(Reflection<MainMenuViewPresenter>& r) {
  r.field("btnPlay", &MainMenuViewPresenter::btnPlay).field("btnMoreApps", &MainMenuViewPresenter::btnMoreApps);
  r.action("Onclick_Store", &MainMenuViewPresenter::Onclick_Store);
  r.action("OnButtonClick", &MainMenuViewPresenter::OnButtonClick);
}

void MainMenuViewPresenter::Onclick_Store() {
  if (MenuManager::Instance && MenuManager::Instance->_storePanel) {
    MenuManager::Instance->open_over(object(), MenuManager::Instance->_storePanel->object());
  }
}

void MainMenuViewPresenter::OnButtonClick(Ref<Object> /*button*/) {}

_UIController* MainMenuViewPresenter::mUIController() { return ui_controller_of_ui(_uiController, false); }

_UIController* CharacterSelectionViewPresenter::mUIController() { return ui_controller_of_ui(_uiController, true); }

void MyMenu::describe(Reflection<MyMenu>& r) {
  r.field("Pannels", &MyMenu::Pannels).field("PrivatePolicy", &MyMenu::PrivatePolicy);
  r.field("SoundOn", &MyMenu::SoundOn).field("SoundOff", &MyMenu::SoundOff);
  r.field("MusicOn", &MyMenu::MusicOn).field("MusicOff", &MyMenu::MusicOff);
  r.field("cam", &MyMenu::cam).field("camPos", &MyMenu::camPos).field("TopBar", &MyMenu::TopBar);
  r.field("MenuItems", &MyMenu::MenuItems).field("LevelSelection", &MyMenu::LevelSelection);
  r.field("privacy_link", &MyMenu::privacy_link).field("rate_link", &MyMenu::rate_link);
  r.field("more_apps_link", &MyMenu::more_apps_link);
  r.action("ShowSelection", &MyMenu::ShowSelection).action("ShowMenu", &MyMenu::ShowMenu);
  r.action("mOn", &MyMenu::mOn).action("mOff", &MyMenu::mOff).action("sOn", &MyMenu::sOn).action("sOFF", &MyMenu::sOFF);
  r.action("UpdatePolicy", &MyMenu::UpdatePolicy).action("PrivacyPolicyLink", &MyMenu::PrivacyPolicyLink);
  r.action("RateUS", &MyMenu::RateUS).action("MoreApps", &MyMenu::MoreApps).action("Rewarded", &MyMenu::Rewarded);
  r.action("CamAnimate", &MyMenu::CamAnimate).action("ShowBanner", &MyMenu::ShowBanner);
  r.action("HideBanner", &MyMenu::HideBanner).action("playAd", &MyMenu::playAd);
  r.action("DeactivatePannels", &MyMenu::DeactivatePannels).action("displayToast", &MyMenu::displayToast);
  r.action("Exit", &MyMenu::Exit);
}

void MyMenu::show_pair(const std::vector<Ref<Object>>& items, bool shown) {
  for (int i = 0; i < 2; ++i) {
    if (const Ref<Object> item = entry(items, i)) item->set_active(shown);
  }
}

// At its first enable rather than its creation: a scene's creation steps all run before its enable steps, and the
// menu manager's enable shows its main panel, which would undo the choice.
void MyMenu::on_enable() {
  if (std::exchange(has_chosen_, true)) return;
  if (settings::get_string(_DataManager::_currentSelection, "Menu") == "Levels") {
    ShowSelection();
  } else {
    ShowMenu();
  }
}

void MyMenu::ShowSelection() {
  settings::set_string(_DataManager::_currentSelection, "Menu");
  settings::save();
  show_pair(MenuItems, false);
  show_pair(LevelSelection, true);
}

void MyMenu::ShowMenu() {
  show_pair(MenuItems, true);
  show_pair(LevelSelection, false);
}

void MyMenu::on_start() {
  game_time::set_scale(1);
  const int accepted = settings::get_int(_DataManager::_splashVideo);
  log::debug("{}", accepted);
  if (accepted == 0 && PrivatePolicy) PrivatePolicy->show();
  const float level_on = SoundManagers::level_on, level_off = SoundManagers::level_off;
  const bool music = settings::get_float(_DataManager::_musicSpeed, 1) != 0;
  if (MusicOff) MusicOff->set_active(music);
  if (MusicOn) MusicOn->set_active(!music);
  if (SoundManagers::instance) SoundManagers::instance->SetMusic(music ? level_on : level_off);
  const bool sound = settings::get_float(_DataManager::_soundSpeed, 1) != 0;
  if (SoundOff) SoundOff->set_active(sound);
  if (SoundOn) SoundOn->set_active(!sound);
  if (SoundManagers::instance) {
    SoundManagers::instance->SetSound(sound ? level_on : level_off);
    SoundManagers::instance->isMainMenu = true;
  }
}

void MyMenu::mOn() {
  if (MusicOff) MusicOff->show();
  if (MusicOn) MusicOn->hide();
  if (SoundManagers::instance) SoundManagers::instance->SetMusic(SoundManagers::level_on);
  settings::set_float(_DataManager::_musicSpeed, 1);
}

void MyMenu::mOff() {
  if (MusicOn) MusicOn->show();
  if (MusicOff) MusicOff->hide();
  if (SoundManagers::instance) SoundManagers::instance->SetMusic(SoundManagers::level_off);
  settings::set_float(_DataManager::_musicSpeed, 0);
}

void MyMenu::sOn() {
  if (SoundManagers::instance) SoundManagers::instance->SetSound(SoundManagers::level_on);
  settings::set_float(_DataManager::_soundSpeed, 1);
}

void MyMenu::sOFF() {
  if (SoundManagers::instance) SoundManagers::instance->SetSound(SoundManagers::level_off);
  settings::set_float(_DataManager::_soundSpeed, 0);
}

void MyMenu::UpdatePolicy() {
  settings::set_int(_DataManager::_splashVideo, 1);
  settings::save();
  log::debug("{}", settings::get_int(_DataManager::_splashVideo));
}

void MyMenu::Rewarded() {
  if (AdManager::_instance) AdManager::_instance->ShowSequence(1);
}

void MyMenu::CamAnimate() {
  if (cam && camPos) {
    move_to(*cam, {.xyz = camPos->position(), .time = camera_flight});
    rotate_to(*cam, {.xyz = camPos->euler(), .time = camera_flight});
  }
  if (!TopBar) return;
  if (auto* entrance = TopBar->get<Animator>()) {
    entrance->set_enabled(false);
    entrance->set_enabled(true);
    if (!entrance->clips.empty()) entrance->play(entrance->clips.front().name);
  }
}

void MyMenu::on_frame() {
  if (input::key_held(Key::escape)) DeactivatePannels();
  if (input::key_pressed(Key::escape) && showToast) displayToast();
  if (input::key_pressed(Key::escape) && exitOn && !showToast) Exit();
}

void MyMenu::DeactivatePannels() {
  const bool accepted = settings::get_int(_DataManager::_splashVideo) == 1;
  const bool any_open = std::any_of(Pannels.begin(), Pannels.begin() + std::min(count_of(Pannels), closable_panels),
                                    [](const Ref<Object>& panel) { return panel && panel->is_active(); });
  if (!any_open || !accepted) {
    showToast = true;
    return;
  }
  showToast = false;
  for (int i = 0; i < closable_panels; ++i) {
    if (const Ref<Object> panel = entry(Pannels, i)) panel->hide();
  }
}

void MyMenu::displayToast() {
  showToast = false;
  counter += 1;
  if (counter == presses_to_quit) {
    counter = 0;
    exitOn = true;
  }
  log::debug("Counter :{}", counter);
  start(turnOff());
}

Routine MyMenu::turnOff() {
  co_await real_seconds(quit_window);
  exitOn = false;
  counter = 0;
}

void MyMenu::Exit() {
  log::debug("in exit");
  exitOn = false;
  screen::quit();
}

}  // namespace game
