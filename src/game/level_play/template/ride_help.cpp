/*
 * Three small behaviours for the ride's screen: one writes the level number at start, one hides
 * its object at creation, and one watches the truck every frame until it can fade its object out.
 */
#include "game/level_play/template/ride_help.hpp"

#include "game/level_play/template/level_driver.hpp"
#include "game/riding/truck/truck.hpp"

namespace game {
namespace {

constexpr float fade_time = 0.3f;

}  // namespace

static const Register<ChosenLevelLabel, HiddenOnceStored, HiddenOnceDriven> registered;

void ChosenLevelLabel::on_start() {
  // SelectedLevel counts from 0, so a stored 4 is shown as "5".
  if (label && gameplayController::instance)
    label->set_text(std::to_string(gameplayController::instance->SelectedLevel + 1));
}

void HiddenOnceStored::on_create() {
  if (settings::get_int(key) != 0) object().hide();
}

void HiddenOnceDriven::on_frame() {
  const gameplayController* level = gameplayController::instance.get();
  const TruckDrive* truck = level && level->SelectedCar ? level->SelectedCar->get<TruckDrive>() : nullptr;
  if (!truck || !truck->has_been_driven()) return;
  // Switched off before the fade starts, so that later frames do not start it again.
  set_enabled(false);
  fade_to(object(), {.alpha = 0, .time = fade_time, .on_complete = [this] { object().hide(); }});
}

}  // namespace game
