/*
 * Turns the bike's contact with the finish trigger into a level-complete notice. Test rides in the
 * editor and real rides take separate paths, each with its own completed flag.
 */
#include "game/level_play/ride/finish_line.hpp"

#include "game/editor/scene/editor_level_controller.hpp"
#include "game/editor/tutorial/tutorial.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/riding/motorbike.hpp"

namespace game {

static const Register<LevelFinishTrigger> registered;

void LevelFinishTrigger::describe(Reflection<LevelFinishTrigger>& r) {
  r.field("isEditor", &LevelFinishTrigger::isEditor);
}

void LevelFinishTrigger::finish_test_ride() {
  if (LevelEditorController::isLevelCompleted) return;
  // During a live tutorial the finish line moves the tutorial on and does not complete the level.
  Tutorialhelp::is_live() ? Tutorialhelp::advance() : LevelEditorController::NotifyLevelComplete(object().position());
}

void LevelFinishTrigger::on_trigger_enter(Collider2D& other) {
  if (other.name() != bike_parts::body) return;
  if (isEditor) return finish_test_ride();
  // The name test above cannot tell riders apart, so the tag rules out an opponent. The two flags
  // keep a ride from being won twice or after a fail.
  if (other.tag() != bike_parts::opponent_tag && !GameController::isLevelCompleted && !GameController::has_failed) {
    GameController::NotifyLevelComplete(object().position());
  }
}

}  // namespace game
