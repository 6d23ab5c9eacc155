/*
 * Turns the scene's joints into Bullet constraints and takes them away again. Enabling a joint
 * only flags a structural change; the next world step then calls `connect`, once the bodies are
 * rebuilt. That measures the joint's frame from each body's centre of mass, and `add_to_world`
 * hands both frames to the subclass's `create`. The frames are kept, so that when a centre of mass
 * moves the constraint can be made afresh from them without measuring the poses again.
 */
#include "engine/physics3d/joints_3d.hpp"

#include "engine/physics3d/actor.hpp"

namespace engine {

using namespace world3d;

namespace {

btRigidBody& native_of(const Ref<Body3D>& body) {
  return body ? body->actor()->native : btTypedConstraint::getFixedBody();
}

/// A world pose, in the space of the body's centre of mass.
Pose seen_from(const Ref<Body3D>& body, const Pose& pose) {
  // Bullet's fixed body stands at the world's origin, so a world pose already serves as the frame
  // on it.
  if (!body) return pose;
  const btTransform centre = to_bullet(body->object().pose()) * to_bullet(Pose{body->actor()->centre_of_mass});
  return from_bullet(centre.inverseTimes(to_bullet(pose)));
}

}  // namespace

static const Register<HingeJoint3D, BallJoint3D, SliderJoint3D> registered;

Joint3D::Joint3D() = default;
Joint3D::~Joint3D() = default;

void Joint3D::describe(Reflection<Joint3D>& r) {
  r.field("connected", &Joint3D::connected).field("anchor", &Joint3D::anchor).field("axis", &Joint3D::axis);
}

void Joint3D::on_enable() { mark_changed(); }

void Joint3D::connect() {
  // This runs for each running joint after any structural change, so one already tied is left
  // alone. A `connected` that was set but is gone or out of the world makes the joint wait, rather
  // than tie itself to the world.
  if (native_ || (connected.was_set() && !(connected && connected->is_in_world()))) return;
  own_ = body_carrying<Body3D>(object());
  if (!own_) return;
  const Pose frame{object().to_world(anchor), object().rotation() * look_rotation(axis)};
  on_own_ = seen_from(own_, frame);
  on_other_ = seen_from(connected, frame);
  add_to_world();
}

void Joint3D::add_to_world() {
  native_ = create(native_of(connected), native_of(own_), to_bullet(on_other_), to_bullet(on_own_));
  world().addConstraint(native_.get(), true);
}

void Joint3D::release() {
  if (!native_) return;
  // Sleeping bodies would not notice that their tie is gone and would hang where they are.
  native_->getRigidBodyA().activate();
  native_->getRigidBodyB().activate();
  world().removeConstraint(native_.get());
  native_.reset();
}

void Joint3D::release_if_on(const Body3D& body) {
  if (own_.get() == &body || connected.get() == &body) release();
}

void Joint3D::shift_on(const Body3D& body, Vec3 shift) {
  // Frames count from the centre of mass, so they move against its shift: with the anchor at x = 1
  // and a shift of 0.2, the anchor is now at 0.8. The constraint holds its own copy of the frames
  // and has to be made again.
  if (!native_ || (own_.get() != &body && connected.get() != &body)) return;
  (own_.get() == &body ? on_own_ : on_other_).position -= shift;
  release();
  add_to_world();
}

void HingeJoint3D::describe(Reflection<HingeJoint3D>& r) { r.base<Joint3D>().field("limits", &HingeJoint3D::limits); }

std::unique_ptr<btTypedConstraint> HingeJoint3D::create(btRigidBody& other, btRigidBody& own,
                                                        const btTransform& on_other, const btTransform& on_own) const {
  auto hinge = std::make_unique<btHingeConstraint>(other, own, on_other, on_own, true);
  if (limits) hinge->setLimit(to_radians(limits->x), to_radians(limits->y));
  return hinge;
}

void BallJoint3D::describe(Reflection<BallJoint3D>& r) {
  r.base<Joint3D>().field("swing", &BallJoint3D::swing).field("twist", &BallJoint3D::twist);
}

std::unique_ptr<btTypedConstraint> BallJoint3D::create(btRigidBody& other, btRigidBody& own,
                                                       const btTransform& on_other, const btTransform& on_own) const {
  // Turning x by -90 degrees about y lays it on the frame's z, the joint's axis. Multiplied on the
  // right, it turns the axes and leaves the anchor in place.
  const btTransform x_along_axis = to_bullet(Pose{{}, turn_about(y_axis, -90)});  // Bullet twists about x
  auto ball = std::make_unique<btConeTwistConstraint>(other, own, on_other * x_along_axis, on_own * x_along_axis);
  ball->setLimit(to_radians(swing), to_radians(swing), to_radians(twist));
  return ball;
}

void SliderJoint3D::describe(Reflection<SliderJoint3D>& r) {
  r.base<Joint3D>().field("travel", &SliderJoint3D::travel);
  r.field("stiffness", &SliderJoint3D::stiffness).field("damping", &SliderJoint3D::damping);
}

std::unique_ptr<btTypedConstraint> SliderJoint3D::create(btRigidBody& other, btRigidBody& own,
                                                         const btTransform& on_other, const btTransform& on_own) const {
  constexpr int along = 2;  // the frames' z
  auto slide = std::make_unique<btGeneric6DofSpring2Constraint>(other, own, on_other, on_own);
  // Equal lower and upper limits lock a direction, so x, y and all turning are held and only z
  // runs.
  slide->setLinearLowerLimit({0, 0, travel.x});
  slide->setLinearUpperLimit({0, 0, travel.y});
  slide->setAngularLowerLimit({0, 0, 0});
  slide->setAngularUpperLimit({0, 0, 0});
  // Without stiffness the damping is not applied either. The `false` arguments keep Bullet from
  // cutting the values down to suit its time step.
  if (stiffness > 0) {
    slide->enableSpring(along, true);
    slide->setStiffness(along, stiffness, false);
    slide->setDamping(along, damping, false);
    slide->setEquilibriumPoint(along, 0);
  }
  return slide;
}

}  // namespace engine
