/*
 * Pauses and resumes the editor, and leads out of it to the hub. PauseGame and continueGame are a
 * pair over shared state: the ispaused flag, the listener's volume and the time scale, so what one
 * changes the other must put back. The pause button's visibility is worked out again on a timer
 * from that flag and the legacy ride's flags.
 */
#include "game/editor/scene/editor_pause.hpp"

#include "game/foundation/sound/mute_buttons.hpp"
#include "game/level_play/legacy/finish_blast.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/hub_controller.hpp"
#include "game/riding/legacy/bike_triggers.hpp"
#include "game/riding/legacy/motorcycle.hpp"

namespace game {

static const Register<Editortarget, EditorExit_QX> registered;

void Editortarget::describe(Reflection<Editortarget>& r) {
  using E = Editortarget;
  r.field("PauseObject", &E::PauseObject).field("pauseBtn", &E::pauseBtn);
  r.action("PauseGame", &E::PauseGame).action("continueGame", &E::continueGame).action("GoHome", &E::GoHome);
  r.action("Changeclip", &E::Changeclip).action("moreGames", &E::moreGames);
}

void Editortarget::on_start() {
  // MainView::resetBike puts the new bike at this saved place.
  if (const Object* start_point = find_object("Playerpos")) triggercheck::savepos = start_point->position();
  ispaused = false;
  every(1, 0.4f, &Editortarget::ShowPauseButton);
}

void Editortarget::ShowPauseButton() {
  const bool ride_is_over = BodyTriggerCs::Islevelcompleted || Motorcycle_Controller::crash || Finishblast::isfinished;
  pauseBtn->set_active(!ispaused && !ride_is_over);
}

void Editortarget::PauseGame() {
  PauseObject->show();
  ispaused = true;
  audio::set_listener_volume(0);
  game_time::set_scale(0);
}

void Editortarget::continueGame() {
  ispaused = false;
  game_time::set_scale(1);
  PauseObject->hide();
  // While the music is muted the volume stays at 0.
  if (!MuteMusic::IsMute) audio::set_listener_volume(1);
}

void Editortarget::GoHome() {
  // The time scale and volume are global, so they are restored before the hub is loaded.
  continueGame();
  GameController::GoHome();
}

void Editortarget::Changeclip() {
  const Object* camera = find_tagged("MainCamera");
  if (auto* music = camera ? camera->get<AudioSource>() : nullptr) music->set_enabled(false);
  auto& source = object().require<AudioSource>();
  source.set_enabled(true);
  source.play();
}

void EditorExit_QX::describe(Reflection<EditorExit_QX>& r) {
  r.action("ExitYes", &EditorExit_QX::ExitYes).action("ExitNo", &EditorExit_QX::ExitNo);
}

void EditorExit_QX::ExitYes() { return_to_user_levels(); }

void return_to_user_levels() {
  // The page is chosen before the hub loads, since the hub opens on it.
  AllMenuController_Korvane::startwithPage = AllMenuController_Korvane::user_levels;
  GameController::GoHome();
}

}  // namespace game
