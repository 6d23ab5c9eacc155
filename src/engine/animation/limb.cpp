/*
 * Bends a two-bone chain so that its tip meets the target. The two bone lengths and the distance
 * to span form a triangle, whose angles turn the upper bone and then the lower.
 */
#include "engine/animation/limb.hpp"

namespace engine {

static const Register<Limb> registered;

void Limb::describe(Reflection<Limb>& r) {
  r.field("lower", &Limb::lower).field("tip", &Limb::tip).field("target", &Limb::target);
  r.field("bend", &Limb::bend).field("turns_tip", &Limb::turns_tip);
}

// Worked out in the parent's space, where neither scale nor a far-away origin gets in the way.
void Limb::reach() {
  if (!lower || !tip || !target) return;
  const float upper_length = glm::length(lower->local_position()), lower_length = glm::length(tip->local_position());
  const Vec3 to_target = object().holder()->to_local(target->position()) - object().local_position();
  // The small margin keeps the span above zero for bones of equal length, as it is a divisor
  // below.
  const float shortest = std::abs(upper_length - lower_length) + 1e-3f;
  const float span = std::max(std::min(glm::length(to_target), upper_length + lower_length), shortest);
  const auto angle_facing = [](float opposite, float a, float b) {
    return to_degrees(std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.f, 1.f)));
  };
  const Vec3 up = -normalised(to_target);
  const Quat straight = look_rotation(glm::cross(bend, up), up);
  object().set_local_rotation(straight * turn_about(z_axis, angle_facing(lower_length, upper_length, span)));
  // Zero is a straight limb. Bones of 3 and 4 spanning 5 meet at 90 degrees, so this turns by -90.
  lower->set_local_rotation(turn_about(z_axis, angle_facing(span, upper_length, lower_length) - 180));
  if (turns_tip) tip->set_rotation(target->rotation());
}

}  // namespace engine
