/*
 * Turns the truck level's events and button presses into sliding panels, coin rewards, ads and a
 * stopped game. A pass or a fail arrives through the events joined in on_enable, slides its panel
 * on and leaves a delayed call to TimeScaleMethod, which stops game time. FailPass remembers a
 * pass: it shuts out later fails and picks the end panel that comes back after the rate panel. The
 * time scale and the two mixer levels are global state; TimeScaleMethod turns all of them down,
 * while restore_mixer brings back the sound alone.
 */
#include "game/level_play/template/hud.hpp"

#include "game/foundation/storage/data_manager.hpp"
#include "game/foundation/template/sound_players.hpp"
#include "game/services/ads/ad_scheduler.hpp"

namespace game {
namespace {

constexpr int pass_reward = 200, fail_reward = 50;
// Both stop delays, 0.7 s and 0.5 s, are longer than the 0.4 s slide in panel_time, so a panel
// reaches its place before game time stops. Keep them longer when changing either side.
constexpr float pass_panel_delay = 2, stop_delay = 0.7f, pause_stop_delay = 0.5f, away_time = 0.5f;
constexpr float loading_delay = 1.5f;

void show_ads() {
  if (AdManager::_instance) AdManager::_instance->ShowSequence(0);
}

void show_banner(bool shown) {
  if (!AdManager::_instance) return;
  if (shown) {
    AdManager::_instance->ShowBanner();
  } else {
    AdManager::_instance->HideBanner();
  }
}

/// The picture for a level: one for each five.
int objective_of(int level) { return std::clamp(level / 5, 0, 3); }

}  // namespace

static const Register<ObjectivePanel_ViewPresenter, _UIController, HUDViewPresenter, OnMouseDownTest> registered;

void ObjectivePanel_ViewPresenter::describe(Reflection<ObjectivePanel_ViewPresenter>& r) {
  using O = ObjectivePanel_ViewPresenter;
  r.field("objective_text", &O::objective_text).field("ok_btn", &O::ok_btn);
  r.field("GpController", &O::GpController).field("Objectives", &O::Objectives);
  r.action("NextPressed", &O::NextPressed).action("TimeDown", &O::TimeDown);
}

void ObjectivePanel_ViewPresenter::on_start() {
  log::debug("Objective Pannel Called");
  const int level = settings::get_int(_DataManager::_currentLevelNoPrefKey, 0);
  static constexpr std::array<std::string_view, 5> objectives{
      " Finish In Position 3 Or Better", " Keep Track Of Checkpoints To Achieve Level",
      " Keep Track Of Checkpoints To Achieve Level", " Finish In Position 3 Or Better",
      " Win The Race Against The Boss"};
  // There are texts for levels 0 to 4; from level 5 on the popup keeps the text it already has.
  if (objective_text && has_index(objectives, level)) objective_text->set_text(std::string{objectives[level]});
  // Whole division gives five levels one picture and the clamp holds the ends: level 7 gives
  // picture 1, level 15 gives 3, and level 22 would give 4 but stays at 3.
  if (auto* picture = object().get<Image>()) picture->sprite = entry(Objectives, objective_of(level));
}

// Shows the controller object at once and leaves the popup up for another 1.5 s, after which
// LoadGame hides it.
void ObjectivePanel_ViewPresenter::NextPressed() {
  if (GpController) GpController->show();
  start(LoadGame());
}

Routine ObjectivePanel_ViewPresenter::LoadGame() {
  co_await seconds(loading_delay);
  object().hide();
}

void _UIController::describe(Reflection<_UIController>& r) {
  using U = _UIController;
  r.field("mainUI_panel", &U::mainUI_panel).field("levelPassed_panel", &U::levelPassed_panel);
  r.field("gameOver_panel", &U::gameOver_panel).field("pause_panel", &U::pause_panel);
  r.field("Rate_US_Panel", &U::Rate_US_Panel).field("Objective_Panel", &U::Objective_Panel);
  r.field("_samplePanelPosition", &U::_samplePanelPosition).field("_sampleAwayPosition", &U::_sampleAwayPosition);
  r.field("LoadingImage", &U::LoadingImage).field("Stars", &U::Stars).field("rate_link", &U::rate_link);
  r.action("Level_Passed", &U::Level_Passed).action("Level_Failed", &U::Level_Failed);
  r.action("Next_Level", &U::Next_Level).action("BeforeNext", &U::BeforeNext).action("RateUs", &U::RateUs);
  r.action("Rateus_Panel_Away", &U::Rateus_Panel_Away).action("Main_Menu", &U::Main_Menu);
  r.action("Restart_Game", &U::Restart_Game).action("Toggle_Pause", &U::Toggle_Pause);
  r.action("FailPannelAway", &U::FailPannelAway).action("ReviveFunctionality", &U::ReviveFunctionality);
  r.action("Move_Away_Panels", &U::Move_Away_Panels).action("OK_Objective_Panel", &U::OK_Objective_Panel);
  r.action("Show_Checkpoint_Panel", &U::Show_Checkpoint_Panel).action("ShowStars", &U::ShowStars);
  r.action("LevelReward", &U::LevelReward).action("TimeScaleMethod", &U::TimeScaleMethod);
  r.action("ScoreUpdate", &U::ScoreUpdate);
}

// The events are static and outlast this controller, so each add here needs its matching remove in
// on_disable; otherwise an event could still reach a controller that is switched off or gone.
void _UIController::on_enable() {
  _EventManager::OnLevelPassed.add(*this, &_UIController::Level_Passed);
  _EventManager::OnLevelFailed.add(*this, &_UIController::Level_Failed);
}

void _UIController::on_disable() {
  _EventManager::OnLevelPassed.remove(*this, &_UIController::Level_Passed);
  _EventManager::OnLevelFailed.remove(*this, &_UIController::Level_Failed);
}

void _UIController::on_start() {
  log::debug("Start of UIController called");
  show_banner(true);
  FailPass = false;
  restore_mixer();
}

// Undoes the muting done by a pause or by TimeScaleMethod. The stored settings are not touched by
// muting, so they still hold the player's choice; with nothing stored, 1 is used.
void _UIController::restore_mixer() {
  audio::set_level(std::string{SoundManagers::music_level},
                   SoundManagers::level_of(settings::get_float(_DataManager::_musicSpeed, 1)));
  audio::set_level(std::string{SoundManagers::sound_level},
                   SoundManagers::level_of(settings::get_float(_DataManager::_soundSpeed, 1)));
}

// Only moves the panel and never shows or hides it, so a panel must already be active to be seen.
// Without a panel or a target place nothing happens, which lets callers pass an empty reference.
void _UIController::slide_on(const Ref<Object>& panel, float time) const {
  if (panel && _samplePanelPosition) move_to(*panel, {.xyz = _samplePanelPosition->position(), .time = time});
}

void _UIController::slide_off(const Ref<Object>& panel, float time) const {
  if (panel && _sampleAwayPosition) move_to(*panel, {.xyz = _sampleAwayPosition->position(), .time = time});
}

void _UIController::Level_Passed() {
  // Set before the 2 s wait, so that a fail raised meanwhile, such as the clock running out, is
  // dropped by Level_Failed.
  FailPass = true;
  if (SoundManagers::instance) SoundManagers::instance->PlaySuccess();
  log::debug("Level Pass Called");
  if (_DataManager::Instance) {
    _DataManager::Instance->LevelsUnlocked = settings::get_int(_DataManager::_currentLevelNoPrefKey, 0) + 1;
  }
  show_banner(false);
  after(pass_panel_delay, &_UIController::Level_Pass_Functionality);
}

// The reward comes once in a scene, however often the panel comes back.
void _UIController::Level_Pass_Functionality() {
  // The exchange sets the flag and hands back its old value, so the first call pays 200 and a
  // return from the rate panel pays nothing.
  if (!std::exchange(pass_paid_, true)) LevelReward();
  game_time::set_scale(1);
  if (levelPassed_panel) slide_on(levelPassed_panel->object());
  show_ads();
  after(stop_delay, &_UIController::TimeScaleMethod);
  log::debug("Time scale value {}", game_time::scale());
  show_banner(false);
}

void _UIController::Level_Failed() {
  if (!FailPass) Level_Failed_Functionality();
}

// The fail pays once, until a revive.
void _UIController::Level_Failed_Functionality() {
  if (gameOver_panel) slide_on(gameOver_panel->object());
  // Queued after the slide has begun: the panel needs 0.4 s and the stop comes at 0.7 s.
  after(stop_delay, &_UIController::TimeScaleMethod);
  if (SoundManagers::instance) SoundManagers::instance->PlayFail();
  if (!std::exchange(fail_paid_, true)) _DataManager::add_coins(fail_reward);
  show_ads();
}

// Moves the stored level on by one and sets no upper bound; gameplayController::level_to_play
// deals with a number past the last level when it is read. Both settings are saved before the
// scene load, which ends this scene.
void _UIController::Next_Level() {
  settings::set_int(_DataManager::_currentLevelNoPrefKey, settings::get_int(_DataManager::_currentLevelNoPrefKey) + 1);
  settings::save();
  SoundManagers::click();
  settings::set_string(_DataManager::_currentSelection, "Levels");
  settings::save();
  scenes::load("MyMenu");
}

void _UIController::BeforeNext() {
  // Once RateUs has stored a 1, this branch goes straight to the gameplay scene. Until then the
  // rate panel takes the place of the pass panel, which comes back through Rateus_Panel_Away.
  if (settings::get_int(_DataManager::_rateUsPrefsKey) != 0) {
    show_banner(false);
    if (LoadingImage) LoadingImage->show();
    scenes::load("Gameplay");
    return;
  }
  // TimeScaleMethod may already have stopped time under the pass panel, so time is started again
  // for the two slides and stopped once more after them.
  game_time::set_scale(1);
  if (levelPassed_panel) slide_off(levelPassed_panel->object());
  slide_on(Rate_US_Panel);
  after(stop_delay, &_UIController::TimeScaleMethod);
}

void _UIController::RateUs() {
  // Stored and saved before the link opens, so the answer is kept even if the player does not come
  // back to the game.
  settings::set_int(_DataManager::_rateUsPrefsKey, 1);
  settings::save();
  links::open(rate_link);
  Rateus_Panel_Away();
}

void _UIController::Rateus_Panel_Away() {
  SoundManagers::click();
  game_time::set_scale(1);
  slide_off(Rate_US_Panel);
  // Calls the second half of the pass or the fail directly, so a pass skips its 2 s wait and
  // success sound. The paid flags keep this second visit from paying again.
  if (FailPass) {
    Level_Pass_Functionality();
  } else {
    Level_Failed_Functionality();
  }
}

// The menu button leads back to the truck menu.
void _UIController::Main_Menu() {
  SoundManagers::click();
  if (LoadingImage) LoadingImage->show();
  show_ads();
  scenes::load("MyMenu");
}

void _UIController::Restart_Game() {
  show_banner(false);
  show_ads();
  scenes::load(scenes::active_index());
  // The end panels and the pause leave both mixer levels off, and reloading the scene is not
  // relied on to bring them back.
  restore_mixer();
}

// Resuming before time has stopped keeps it from stopping.
void _UIController::Toggle_Pause(bool p_value) {
  SoundManagers::click();
  // The game state changes and the sound goes off at once, but time runs on for 0.5 s so that the
  // pause panel can slide in.
  if (p_value) {
    slide_on(pause_panel);
    if (_GameManager::Instance) _GameManager::Instance->currentGameState = eGameState::GamePause;
    show_banner(false);
    after(pause_stop_delay, &_UIController::TimeScaleMethod);
    show_ads();
    audio::set_level(std::string{SoundManagers::music_level}, SoundManagers::level_off);
    audio::set_level(std::string{SoundManagers::sound_level}, SoundManagers::level_off);
    return;
  }
  // A resume 0.3 s after the pause would otherwise be followed by the stop still due at 0.5 s, and
  // the game would freeze with no pause panel on it.
  cancel(&_UIController::TimeScaleMethod);
  if (_GameManager::Instance) _GameManager::Instance->currentGameState = eGameState::Gameplay;
  game_time::set_scale(1);
  restore_mixer();
  show_banner(true);
  log::debug("in Resume");
  slide_off(pause_panel);
}

void _UIController::FailPannelAway() {
  game_time::set_scale(1);
  if (gameOver_panel) slide_off(gameOver_panel->object());
}

void _UIController::ReviveFunctionality() {
  FailPannelAway();
  fail_paid_ = false;
}

void _UIController::Move_Away_Panels(const std::string& name) {
  // Stays empty for an unknown name or a missing panel, and slide_off then does nothing. This way
  // out takes 0.5 s instead of the usual 0.4 s.
  Ref<Object> panel;
  if (name == "level_passed" && levelPassed_panel) panel = levelPassed_panel->object();
  if (name == "level_failed" && gameOver_panel) panel = gameOver_panel->object();
  if (name == "pause_panel") panel = pause_panel;
  slide_off(panel, away_time);
}

void _UIController::OK_Objective_Panel() {
  game_time::set_scale(1);
  if (Objective_Panel) slide_off(Objective_Panel->object());
}

void _UIController::Show_Checkpoint_Panel(const std::string& objective) {
  if (!Objective_Panel) return;
  // Replaces the text that the popup chose for itself at its start, so the same panel serves for
  // checkpoints.
  if (Objective_Panel->objective_text) Objective_Panel->objective_text->set_text(objective);
  slide_on(Objective_Panel->object());
}

void _UIController::ShowStars() {
  if (Stars) Stars->show();
}

void _UIController::LevelReward() { _DataManager::add_coins(pass_reward); }

// The common end of the pass, fail, rate and pause paths, which queue it with a delay so that
// their panels can arrive first. It does not check what queued it, so a path that sets time
// running again must cancel a pending call if one may remain.
void _UIController::TimeScaleMethod() {
  audio::set_level(std::string{SoundManagers::sound_level}, SoundManagers::level_off);
  audio::set_level(std::string{SoundManagers::music_level}, SoundManagers::level_off);
  log::debug("--- >>> Doing Timescale 0 :D");
  show_banner(false);
  game_time::set_scale(0);
}

_UIController* _UIController::cached_on_ui(Ref<_UIController>& cache, bool plain_test) {
  // Looks for the object only when the cache counts as empty. If there is no "UI" object the cache
  // stays as it was, so callers must be ready for null.
  if (plain_test ? _ClassExtensions::IsNull(cache) : !cache) {
    if (const Object* ui = find_object("UI")) cache = ui->get<_UIController>();
  }
  return cache.get();
}

_UIController* HUDViewPresenter::mUIController() { return _UIController::cached_on_ui(_uiController, true); }

void OnMouseDownTest::on_press() {
  log::debug("----= {}", object().name());
  scenes::reload();
}

}  // namespace game
