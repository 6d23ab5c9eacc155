/*
 * Keeps an object's local position, rotation and scale as the source of truth and derives the
 * world pose from them on demand. Setters change local values and mark the object and its
 * descendants stale; the next read through `world()` recomputes, refreshing the parents first.
 * World-space setters convert their input into the parent's space and go through the local
 * setters.
 */
#include "engine/scene/object.hpp"

namespace engine {

void Object::update_world() const {
  world_.matrix = compose(local_position_, local_rotation_, local_scale_);
  world_.rotation = local_rotation_;
  world_.scale = local_scale_;
  if (parent_) {
    const World& outer = parent_->world();
    world_.matrix = outer.matrix * world_.matrix;
    world_.rotation = outer.rotation * world_.rotation;
    world_.scale *= outer.scale;
  }
  world_.stale = false;
  // Advances per recomputation, not per setter call: three moves between two reads count once.
  ++world_.version;
}

// Everything below a stale object is stale already.
void Object::mark_stale() {
  if (std::exchange(world_.stale, true)) return;
  for (const auto& child : children_) child->mark_stale();
}

Vec3 Object::local_euler() const { return given_euler_ ? *given_euler_ : to_euler(local_rotation_); }

Vec3 Object::euler() const { return parent_is_unturned() ? local_euler() : to_euler(rotation()); }

void Object::set_local_position(Vec3 position) {
  if (std::exchange(local_position_, position) != position) mark_stale();
}

void Object::set_local_rotation(Quat rotation) {
  if (rotation == local_rotation_) return;
  local_rotation_ = glm::normalize(rotation);
  given_euler_.reset();
  mark_stale();
}

void Object::set_local_euler(Vec3 degrees) {
  degrees = {wrap_angle(degrees.x), wrap_angle(degrees.y), wrap_angle(degrees.z)};
  set_local_rotation(from_euler(degrees));
  // Stored last because `set_local_rotation` clears it; 370 degrees reads back as 10.
  given_euler_ = degrees;
}

void Object::set_local_scale(Vec3 scale) {
  if (std::exchange(local_scale_, scale) != scale) mark_stale();
}

void Object::set_position(Vec3 position) { set_local_position(parent_ ? parent_->to_local(position) : position); }

void Object::set_position(Axis axis, float value) {
  Vec3 moved = position();
  moved[static_cast<int>(axis)] = value;
  set_position(moved);
}

void Object::set_rotation(Quat rotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left; for unit
  // quaternions the conjugate is that inverse.
  set_local_rotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::set_euler(Vec3 degrees) {
  parent_is_unturned() ? set_local_euler(degrees) : set_rotation(from_euler(degrees));
}

void Object::set_pose(const Pose& pose) {
  set_position(pose.position);
  set_rotation(pose.rotation);
}

void Object::translate(Vec3 offset, Space space) {
  if (space == Space::local) offset = rotation() * offset;
  set_local_position(local_position_ + (parent_ ? parent_->offset_to_local(offset) : offset));
}

void Object::rotate(Vec3 degrees, Space space) {
  const Quat turn = from_euler(degrees);
  space == Space::local ? set_local_rotation(local_rotation_ * turn) : set_rotation(turn * rotation());
}

void Object::look_at(Vec3 target, Vec3 up) {
  if (target != position()) set_rotation(look_rotation(target - position(), up));
}

// Works from the outermost ancestor inwards, undoing each rotation before its scale. With a single
// unturned parent of scale 2, a world offset of 6 becomes 3 in that parent's space.
Vec3 Object::offset_to_local(Vec3 offset) const {
  if (parent_) offset = parent_->offset_to_local(offset);
  offset = glm::conjugate(local_rotation_) * offset;
  for (int axis = 0; axis < 3; ++axis) {
    if (local_scale_[axis] != 0) offset[axis] /= local_scale_[axis];
  }
  return offset;
}

}  // namespace engine
