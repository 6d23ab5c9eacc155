/*
 * Hands the screen from one panel to another through a shared stack and runs the exit panel.
 * open_over pushes the panel being left and back_from pops it, so a panel needs only these two,
 * reached through Instance, to find its way back. The back key is followed over two events, press
 * and release, and ends in an ad and the exit panel sliding in; that panel's buttons either quit
 * or slide it away.
 */
#include "game/menus/template/main_menus.hpp"

#include "game/foundation/flow/page.hpp"
#include "game/foundation/template/sound_players.hpp"
#include "game/garage/template/booster_store.hpp"
#include "game/level_play/template/hud.hpp"
#include "game/menus/template/level_selection.hpp"
#include "game/services/ads/ad_triggers.hpp"

namespace game {
namespace {

constexpr float exit_panel_time = 0.4f;

}  // namespace

static const Register<MenuManager, MainMenuViewPresenter, CharacterSelectionViewPresenter> registered;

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
  // Only a press rewrites the flag to a new finding; a press on a covered or hidden main panel
  // stores false, so its release does nothing.
  if (input::key_pressed(Key::escape)) back_found_main_ = on_main && !is_covered(_mainMenu_Panel->object());
  // The exchange runs only on a release and uses the flag up, so one press brings the panel once.
  // The main panel must also still be active at the release.
  if (!input::key_released(Key::escape) || !std::exchange(back_found_main_, false) || !on_main) return;
  _AdsManager::show_Menu_Ads();
  if (Exit_Panel && _sampleCanvasPosition) {
    move_to(*Exit_Panel, {.xyz = _sampleCanvasPosition->position(), .time = exit_panel_time});
  }
}

void MenuManager::On_Play_Button_Pressed() {
  // Goes through the stack, so the level panel's back button returns here.
  if (_mainMenu_Panel && _levelSelection_Panel) open_over(_mainMenu_Panel->object(), _levelSelection_Panel->object());
}

void MenuManager::Exit_Panel_Button_Pressed(bool quit) {
  _SoundManager::click();
  if (quit) return screen::quit();
  if (Exit_Panel && _sampleAwayPosition) {
    move_to(*Exit_Panel, {.xyz = _sampleAwayPosition->position(), .time = exit_panel_time});
  }
}

void MenuManager::open_over(Object& from, Object& to) {
  // With main, level and store opened in turn, the stack holds main and level; back from the store
  // shows level, then back from level shows main.
  _menuStack.emplace_back(from);
  to.show();
  from.hide();
}

// Empty references on top of the stack are dropped first, so the way back leads to the nearest
// panel left. With the stack empty and no main panel set, `from` is hidden and nothing takes its
// place.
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

_UIController* MainMenuViewPresenter::mUIController() { return _UIController::cached_on_ui(_uiController, false); }

_UIController* CharacterSelectionViewPresenter::mUIController() {
  return _UIController::cached_on_ui(_uiController, true);
}

}  // namespace game
