#include "game/level_play/ride/finish_line.hpp"

#include "game/level_play/ride/level_controller.hpp"

namespace game {

static const Register<LevelFinishTrigger> registered;

void LevelFinishTrigger::describe(Reflection<LevelFinishTrigger>& r) {
  r.field("isEditor", &LevelFinishTrigger::isEditor);
}

void LevelFinishTrigger::on_trigger_enter(Collider2D& other) {
  if (other.name() != "BikeCollisionBody") return;
  if (other.tag() != "Opponent" && !GameController::isLevelCompleted && !GameController::has_failed) {
    GameController::NotifyLevelComplete(object().position());
  }
}

}  // namespace game
