/*
 * Stops the game behind the pause panel and handles the dialog for giving a ride up. Game time
 * stops whenever the panel is enabled, while the ride's sound is paused only through `Open`;
 * `Close` undoes both. The ways out therefore call `Close` before they change the scene.
 */
#include "game/level_play/ride/pause_panel.hpp"

#include "game/foundation/flow/loading_screen.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/main_menu.hpp"

namespace game {

static const Register<Pause_Korvane, IngameExit_QX> registered;

void Pause_Korvane::describe(Reflection<Pause_Korvane>& r) {
  using P = Pause_Korvane;
  r.field("objectsType1", &P::objectsType1).field("objectsType2", &P::objectsType2).field("val", &P::val);
  r.action("Open", &P::Open).action("Close", &P::Close).action("Replay", &P::Replay).action("goHome", &P::goHome);
  r.action("MoreGames", &P::MoreGames);
}

void Pause_Korvane::on_enable() {
  game_time::set_scale(0);
  // Game time has just been stopped, so the entrance must run on real time or the parts would
  // never arrive.
  const Entrance entrance{.time = 0.5f, .real_time = true};
  slide_in(objectsType1, Axis::x, -val, entrance);
  fade_in(objectsType2, entrance);
}

void Pause_Korvane::Open() {
  object().show();
  if (SoundManager::obj) SoundManager::obj->pause_ride();
}

void Pause_Korvane::Close() {
  object().hide();
  game_time::set_scale(1);
  if (SoundManager::obj) SoundManager::obj->resume_ride();
}

void Pause_Korvane::Replay() {
  // The time scale is global: without this the reloaded ride would start frozen.
  Close();
  if (GameController::Instance) GameController::Instance->ShowLoadingPage();
  scenes::reload();
}

void Pause_Korvane::goHome() {
  Close();
  loading::LoadTheLevel("Menu");
}

void IngameExit_QX::describe(Reflection<IngameExit_QX>& r) {
  r.action("ExitYes", &IngameExit_QX::ExitYes).action("ExitNo", &IngameExit_QX::ExitNo);
}

void IngameExit_QX::ExitYes() {
  if (GameController::isLevelCompleted) return;
  // A ride alone fails like a crash and gets the resume countdown. A race takes the other path,
  // which opens no page.
  if (!Menu_Korvane::IsMultiPlayer) return GameController::NotifyLevelFail();
  if (GameController::Instance) GameController::Instance->LevelFailed();
}

}  // namespace game
