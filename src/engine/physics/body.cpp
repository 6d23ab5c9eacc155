/*
 * Keeps a body's simulated pose and its object's displayed pose in step, in both directions. Steps
 * fill a pair of poses through `arrive`, `show_all` writes a blend of the pair to the object, and
 * `take_moves` carries changes made elsewhere back into the pair and the simulation. The version
 * stored with the shown pose tells an outside move from the body's own write.
 */
#include "engine/physics/body.hpp"

#include "engine/physics/pose_trail.hpp"

namespace engine {
namespace {

int depth_of(const Object& object) { return object.parent() ? depth_of(*object.parent()) + 1 : 0; }

}  // namespace

void Body::describe(Reflection<Body>& r) {
  r.field("mass", &Body::mass_).field("drag", &Body::drag_).field("angular_drag", &Body::angular_drag_);
  r.field("kinematic", &Body::kinematic_).action("set_kinematic", &Body::set_kinematic);
}

void Body::set_kinematic(bool kinematic) {
  if (std::exchange(kinematic_, kinematic) == kinematic) return;
  // The pose history restarts before `apply_kind`, so no blend reaches back to poses from the
  // former kind.
  start_from_object();
  apply_kind();
}

void Body::set_mass(float mass) {
  mass_ = mass;
  apply_settings();
}

void Body::set_drag(float drag) {
  drag_ = drag;
  apply_settings();
}

void Body::set_angular_drag(float drag) {
  angular_drag_ = drag;
  apply_settings();
}

void Body::join_frame() {
  Listed::join_frame();
  depth_ = depth_of(object());
  start_from_object();
}

void Body::on_reparented() { depth_ = depth_of(object()); }

void Body::start_from_object() {
  previous_ = current_ = shown_ = object().pose();
  shown_version_ = object().pose_version();
}

void Body::arrive(const Pose& pose) { previous_ = std::exchange(current_, pose); }

void Body::take_moves() {
  if (kinematic_ || object().pose_version() == shown_version_) return;
  const Pose moved = object().pose();
  if (is_jump(shown_, moved)) {
    // With both ends equal, a jump is shown at once instead of being swept across frames.
    previous_ = current_ = moved;
  } else {
    // The object showed a pose between two steps, so a small move counts as an offset from the true one.
    const Quat turn = moved.rotation == shown_.rotation ? Quat{} : moved.rotation * glm::conjugate(shown_.rotation);
    // Both ends shift alike, so the motion between them survives. With x at 2 and 3, shown at 2.5
    // and moved to 2.7, they become 2.2 and 3.2.
    for (Pose* pose : {&previous_, &current_}) {
      *pose = {moved.position + (pose->position - shown_.position), glm::normalize(turn * pose->rotation)};
    }
  }
  shown_ = moved;
  shown_version_ = object().pose_version();
  put_at(current_);
}

void Body::take_all_moves() {
  running.for_each([](Body& body) { body.take_moves(); });
}

void Body::show_all(float share) {
  static std::vector<Body*> dynamic;
  dynamic.clear();
  running.for_each([](Body& body) {
    if (!body.kinematic_) dynamic.push_back(&body);
  });
  // Parents first: writing one carries its children along, and theirs are written over that.
  std::ranges::sort(dynamic, {}, &Body::depth_);
  for (Body* body : dynamic) {
    Object& object = body->object();
    object.set_pose(lerp(body->previous_, body->current_, share));
    // Recorded after the write, so the next `take_moves` does not mistake it for an outside move.
    body->shown_ = object.pose();
    body->shown_version_ = object.pose_version();
  }
}

Mat4 matrix_within(const Object& object, const Object& frame) {
  // The frame contributes its scale but not its position or rotation. The recursion ends here, so
  // `frame` must be the object or one of its holders.
  if (&object == &frame) return compose({}, {}, frame.scale());
  return matrix_within(*object.holder(), frame) *
         compose(object.local_position(), object.local_rotation(), object.local_scale());
}

bool nearly_equal(const Mat4& a, const Mat4& b) {
  for (int column = 0; column < 4; ++column) {
    if (glm::distance(a[column], b[column]) > 1e-3f) return false;
  }
  return true;
}

}  // namespace engine
