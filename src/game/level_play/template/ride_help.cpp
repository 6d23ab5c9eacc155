#include "game/level_play/template/ride_help.hpp"

#include "game/level_play/template/level_driver.hpp"

namespace game {

static const Register<ChosenLevelLabel, HiddenOnceStored> registered;

void ChosenLevelLabel::on_start() {
  if (label && gameplayController::instance)
    label->set_text(std::to_string(gameplayController::instance->SelectedLevel + 1));
}

void HiddenOnceStored::on_create() {
  if (settings::get_int(key) != 0) object().hide();
}

}  // namespace game
