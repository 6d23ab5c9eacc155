/*
 * Holds four managers: one tells registered listeners of pause and resume, one loads scenes in a
 * routine spread over frames, and two keep the game state and the chosen level for others to read
 * through Instance. The last two set Instance as they are created, so the newest one is the one
 * found.
 */
#include "game/foundation/template/managers.hpp"

#include "game/foundation/storage/data_manager.hpp"
#include "game/level_play/template/hud_views.hpp"

namespace game {
namespace {

/// A load whose activation is held waits at exactly this progress.
constexpr float held_progress = 0.9f;

// Searches from the back, so an object registered twice loses its later entry. A reverse
// iterator's base lies one past its element, hence the step: in {A, B, A} the last A is found with
// its base at the end, and next brings the base to index 2.
void remove_last(std::vector<IPausable*>& list, const IPausable& p) {
  const auto found = std::find(list.rbegin(), list.rend(), &p);
  if (found != list.rend()) list.erase(std::next(found).base());
}

}  // namespace

static const Register<_PauseManager, _SceneManager, _GameManager, _GameplayManager> registered;

void _PauseManager::describe(Reflection<_PauseManager>& r) {
  r.field("isPaused", &_PauseManager::isPaused);
  r.action("Pause", &_PauseManager::Pause).action("Resume", &_PauseManager::Resume);
  r.action("TogglePause", &_PauseManager::TogglePause);
}

void _PauseManager::AddToPause(IPausable& p) {
  onPause.push_back(&p);
  onResume.push_back(&p);
}

void _PauseManager::RemoveFromPause(IPausable& p) {
  remove_last(onPause, p);
  remove_last(onResume, p);
}

void _PauseManager::Pause() {
  // Walks a copy, since a listener may add or remove itself in its callback and change the list
  // under the loop. isPaused changes only after the loop, so the callbacks still see the old
  // state.
  for (IPausable* each : std::vector{onPause}) each->OnGamePause();
  isPaused = true;
}

void _PauseManager::Resume() {
  for (IPausable* each : std::vector{onResume}) each->OnGameResume();
  isPaused = false;
}

void _PauseManager::TogglePause() {
  if (isPaused) {
    Resume();
  } else {
    Pause();
  }
}

void _SceneManager::LoadNewSceneAsychronous(const std::string& sceneName, Key sceneActivationInputKey,
                                            bool activateSceneAfterLoading) {
  start(AsychronousSceneLoad(sceneActivationInputKey, false, activateSceneAfterLoading, sceneName, 0));
}

void _SceneManager::LoadNewSceneAsychronous(int sceneIndex, Key sceneActivationInputKey,
                                            bool activateSceneAfterLoading) {
  start(AsychronousSceneLoad(sceneActivationInputKey, true, activateSceneAfterLoading, "", sceneIndex));
}

// The name is taken by value, as the routine goes on after its caller has returned. With
// loadSceneWithSceneIndex set, the name passed in is replaced by the one at sceneIndex.
Routine _SceneManager::AsychronousSceneLoad(Key keyCode, bool loadSceneWithSceneIndex, bool activateScene,
                                            std::string sceneName, int sceneIndex) {
  co_await next_frame();
  if (loadSceneWithSceneIndex) sceneName = entry(scenes::names(), sceneIndex);
  const std::shared_ptr<SceneLoad> load = scenes::load_async(sceneName);
  if (!load) co_return;
  // Held from the start, so the scene cannot come in before the loop below lets it.
  load->hold = true;
  while (!load->is_done) {
    // Scaled so that the held point reads as full: a progress of 0.45 logs about 50%.
    log::debug("Loading progress: {}%", std::clamp(load->progress / held_progress, 0.f, 1.f) * 100);
    if (load->progress == held_progress) {
      log::debug("Tap to start...");
      load->hold = !(activateScene || input::key_pressed(keyCode));
    }
    co_await next_frame();
  }
}

void _GameManager::describe(Reflection<_GameManager>& r) {
  r.field("currentGameState", &_GameManager::currentGameState);
}

void _GameManager::on_create() {
  // Puts time back to normal speed, whatever scale was in force before.
  game_time::set_scale(1);
  Instance = this;
}

Routine _GameManager::Timer_To_Activate_Object(float time, Ref<Object> go) {
  co_await seconds(time);
  // The object may have been destroyed during the wait, so it is tested afterwards.
  if (go) go->show();
}

void _GameplayManager::describe(Reflection<_GameplayManager>& r) {
  r.field("Debug_Mode", &_GameplayManager::Debug_Mode);
  r.field("levelManagerViewPresenter", &_GameplayManager::levelManagerViewPresenter);
  r.field("selectLevel", &_GameplayManager::selectLevel);
  r.field("SelectedController", &_GameplayManager::SelectedController);
}

void _GameplayManager::on_create() { Instance = this; }

void _GameplayManager::on_start() {
  log::debug("GPEND AD LOADED");
  // In debug mode the level set on the component stands. Otherwise the stored number, counted from
  // 0, replaces it: 0 is Level_1 and 3 is Level_4.
  if (Debug_Mode) return;
  log::debug("This is not a debug mode");
  selectLevel = static_cast<eLevelSelect>(settings::get_int(_DataManager::_currentLevelNoPrefKey, 0));
}

}  // namespace game
