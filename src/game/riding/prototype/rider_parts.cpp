/*
 * Ends the test ride when the rider's head hits something, and registers the small helpers beside
 * it.
 */
#include "game/riding/prototype/rider_parts.hpp"

#include "game/riding/prototype/pro_bike.hpp"

namespace game {

static const Register<PlayerTrigger, getIk, ControllersManager> registered;

void PlayerTrigger::describe(Reflection<PlayerTrigger>& r) {
  r.field("probikeRef", &PlayerTrigger::probikeRef).field("resetButton", &PlayerTrigger::resetButton);
  r.field("BikeRef", &PlayerTrigger::BikeRef);
}

void PlayerTrigger::on_collision_enter_3d(const Collision3D& collision) {
  log::debug("head hitted{}", collision.other.name());
  resetButton->show();
  // Only the component is switched off: its physics steps no longer read touches or drive.
  BikeRef->require<Pro_Bike>().set_enabled(false);
}

}  // namespace game
