/*
 * Drives one Bullet rigid body from the settings and calls of a scene component. Enabling creates
 * the actor and disabling destroys it, and in between changed settings are written to Bullet as a
 * whole by apply_settings(). Pushes end in set_velocity() and set_spin(), which respect frozen
 * axes and wake the body. Without an actor, or while kinematic, pushes do nothing and both speeds
 * read as zero.
 */
#include "engine/physics3d/body_3d.hpp"

#include "engine/physics/physics.hpp"
#include "engine/physics3d/actor.hpp"
#include "engine/physics3d/colliders_3d.hpp"
#include "engine/physics3d/joints_3d.hpp"

namespace engine {

using namespace world3d;

namespace {

btVector3 free_axes(const std::vector<Axis>& frozen) {
  btVector3 factors{1, 1, 1};
  // The axis value serves as an index, so it must lie between 0 and 2. Naming an axis twice does
  // no harm.
  for (const Axis axis : frozen) factors[static_cast<int>(axis)] = 0;
  return factors;
}

/// Bullet's damping is the share of the speed lost in a second.
float damping_for(float drag) { return 1 - std::exp(-drag); }

}  // namespace

static const Register<Body3D> registered;

// Defined here because the unique_ptr needs the complete Actor, which the header only declares.
Body3D::Body3D() = default;
Body3D::~Body3D() = default;

void Body3D::describe(Reflection<Body3D>& r) {
  r.base<Body>().field("gravity", &Body3D::uses_gravity_).field("centre_of_mass", &Body3D::centre_of_mass_);
  r.field("freeze_position", &Body3D::frozen_position_).field("freeze_rotation", &Body3D::frozen_rotation_);
  r.field("max_spin", &Body3D::max_spin_);
}

void Body3D::on_enable() {
  actor_ = std::make_unique<Actor>(object(), this);
  apply_settings();
}

void Body3D::on_disable() {
  // Joints go first, as Bullet's constraints refer to the bodies they join.
  Joint3D::running.for_each([this](Joint3D& joint) { joint.release_if_on(*this); });
  // The loop runs over a copy because detach() erases the collider from the actor's own list. It
  // must finish before the actor goes, since colliders hold plain pointers to it.
  for (Collider3D* collider : std::vector{actor_->colliders}) collider->detach();
  actor_.reset();
}

void Body3D::put_at(const Pose& pose) {
  if (actor_) actor_->put_at(pose);
}

void Body3D::apply_kind() {
  if (!actor_) return;
  // A body that turns dynamic near the pose its actor last followed keeps its speed; after a jump
  // it starts from rest.
  if (is_kinematic() || is_jump(actor_->followed, object().pose())) {
    actor_->native.setLinearVelocity({0, 0, 0});
    actor_->native.setAngularVelocity({0, 0, 0});
  }
  actor_->put_at(object().pose());
  actor_->rebuild();
}

void Body3D::apply_settings() {
  if (!actor_) return;
  btRigidBody& native = actor_->native;
  // A stand-by inertia for a body whose compound shape is empty or waits to be rebuilt.
  btVector3 inertia{mass_, mass_, mass_};
  if (!actor_->colliders.empty() && !actor_->needs_rebuild) actor_->shape.calculateLocalInertia(mass_, inertia);
  native.setMassProps(is_kinematic() ? 0 : mass_, is_kinematic() ? btVector3{0, 0, 0} : inertia);
  // setMassProps() marks a body without mass as static, so the flags are written after it and
  // replace that mark.
  native.setCollisionFlags(is_kinematic() ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
  native.updateInertiaTensor();
  // A drag of 1 gives 1 - e^-1, about 0.63 lost in a second. No drag gives 0, and the share does
  // not exceed 1 however great the drag.
  native.setDamping(damping_for(drag_), damping_for(angular_drag_));
  // Bullet stores gravity as a force worked out from the present mass, so this has to follow
  // setMassProps().
  native.setGravity({0, uses_gravity_ ? physics::gravity : 0, 0});
  native.setLinearFactor(free_axes(frozen_position_));
  native.setAngularFactor(free_axes(frozen_rotation_));
  // The factors only hold back later pushes, so speed along a frozen axis is removed here: (3, 4,
  // 0) with y frozen becomes (3, 0, 0).
  native.setLinearVelocity(native.getLinearVelocity() * native.getLinearFactor());
  native.setAngularVelocity(native.getAngularVelocity() * native.getAngularFactor());
  wake();
}

void Body3D::after_step() {
  // With a limit of 7, a spin of length 14 is scaled by 0.5 and keeps its axis.
  if (const float speed = glm::length(spin()); speed > max_spin_) {
    actor_->native.setAngularVelocity(to_bullet(spin() * (max_spin_ / speed)));
  }
  arrive(actor_->pose());
}

Vec3 Body3D::velocity() const { return is_simulated() ? from_bullet(actor_->native.getLinearVelocity()) : Vec3{}; }
Vec3 Body3D::spin() const { return is_simulated() ? from_bullet(actor_->native.getAngularVelocity()) : Vec3{}; }

void Body3D::set_velocity(Vec3 velocity) {
  if (!is_simulated()) return;
  actor_->native.setLinearVelocity(to_bullet(velocity) * actor_->native.getLinearFactor());
  wake();
}

void Body3D::set_spin(Vec3 radians_per_second) {
  if (!is_simulated()) return;
  actor_->native.setAngularVelocity(to_bullet(radians_per_second) * actor_->native.getAngularFactor());
  wake();
}

void Body3D::add_force(Vec3 force, Space space, Push push) {
  if (!is_simulated() || force == Vec3{0}) return;
  if (space == Space::local) force = object().rotation() * force;
  if (push == Push::force) actor_->native.applyCentralForce(to_bullet(force));
  // An impulse of 10 on a mass of 2 adds 5 to the velocity, while Push::velocity adds the full 10.
  // For a lasting force this adds nothing but still wakes the body, which applyCentralForce() does
  // not do.
  set_velocity(velocity() + (push == Push::force ? Vec3{0} : push == Push::impulse ? force / mass_ : force));
}

void Body3D::add_force_at(Vec3 force, Vec3 world_point, Push push) {
  if (!is_simulated()) return;
  add_force(force, Space::world, push);
  // The torque is the arm from the centre of mass crossed with the force: (0, 10, 0) applied 2
  // units along x gives (0, 0, 20).
  add_torque(glm::cross(world_point - from_bullet(actor_->native.getCenterOfMassPosition()), force), Space::world,
             push);
}

void Body3D::add_torque(Vec3 torque, Space space, Push push) {
  if (!is_simulated() || torque == Vec3{0}) return;
  if (space == Space::local) torque = object().rotation() * torque;
  if (push == Push::force) actor_->native.applyTorque(to_bullet(torque));
  if (push == Push::impulse) actor_->native.applyTorqueImpulse(to_bullet(torque));
  // spin() is read after the impulse above, so its effect is kept, and the call wakes the body.
  set_spin(spin() + (push == Push::velocity ? torque : Vec3{0}));
}

void Body3D::add_explosion_force(float force, Vec3 centre, float radius, float lift, Push push) {
  // The strength falls off evenly: at distance 4 of radius 10 it is 0.6. A radius of zero or less
  // means full strength at any distance. `lift` changes the direction only, not this distance.
  const float strength = radius > 0 ? clamp01(1 - glm::distance(object().position(), centre) / radius) : 1;
  add_force(normalised(object().position() - centre + y_axis * lift) * force * strength, Space::world, push);
}

void Body3D::set_uses_gravity(bool uses) {
  uses_gravity_ = uses;
  apply_settings();
}

void Body3D::set_frozen(std::vector<Axis> position, std::vector<Axis> rotation) {
  frozen_position_ = std::move(position);
  frozen_rotation_ = std::move(rotation);
  apply_settings();
}

void Body3D::set_centre_of_mass(Vec3 local_point) {
  if (std::exchange(centre_of_mass_, local_point) != local_point && actor_) actor_->needs_rebuild = true;
}

void Body3D::sleep() {
  set_velocity({});
  set_spin({});
  // Both calls above wake the body, and a waking still pending would undo the sleep, so all of
  // that comes before the state is forced.
  world3d::wake_sleepers();
  if (is_simulated()) actor_->native.forceActivationState(ISLAND_SLEEPING);
}

void Body3D::wake() {
  if (actor_) actor_->native.activate(true);
}

bool Body3D::is_asleep() const {
  // Pending wakings are carried out first, so that a body about to be woken is not reported as
  // asleep.
  world3d::wake_sleepers();
  return is_simulated() && !actor_->native.isActive();
}

}  // namespace engine
