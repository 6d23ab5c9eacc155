/*
 * Registers four behaviours that turn their object every frame and names their settings for
 * reflection; three do their turning inline in the header, and the one that faces a target does it
 * here.
 */
#include "game/foundation/effects/rotators.hpp"

namespace game {

static const Register<CarRevolveAnim, tireRevolve, objectRotation, lookTarget> registered;

void CarRevolveAnim::describe(Reflection<CarRevolveAnim>& r) {
  r.field("y", &CarRevolveAnim::y).field("z", &CarRevolveAnim::z);
}

void tireRevolve::describe(Reflection<tireRevolve>& r) {
  r.field("_x", &tireRevolve::_x).field("_y", &tireRevolve::_y).field("_z", &tireRevolve::_z);
}

void objectRotation::describe(Reflection<objectRotation>& r) {
  r.field("X_axsis", &objectRotation::X_axsis)
      .field("Y_axsis", &objectRotation::Y_axsis)
      .field("Z_axsis", &objectRotation::Z_axsis);
}

void lookTarget::describe(Reflection<lookTarget>& r) { r.field("target", &lookTarget::target); }

void lookTarget::on_frame() {
  // Without a target the object keeps the rotation it has.
  if (target) object().look_at(target->position());
}

}  // namespace game
