/*
 * Ties a body to its Box2D counterpart, which exists while the component is enabled. Box2D holds
 * the velocity of an enabled dynamic body; otherwise the given velocity and spin hold it, and for
 * a kinematic body they move the object before each step. Results come back through `after_step`,
 * which rebuilds a full pose from the flat one.
 */
#include "engine/physics2d/body_2d.hpp"

#include "engine/physics2d/actor.hpp"
#include "engine/physics2d/colliders_2d.hpp"
#include "engine/scene/game_time.hpp"

namespace engine {

using namespace world2d;

static const Register<Body2D> registered;

Body2D::Body2D() = default;
Body2D::~Body2D() = default;

void Body2D::describe(Reflection<Body2D>& r) {
  r.base<Body>().field("centre_of_mass", &Body2D::centre_of_mass_).field("inertia", &Body2D::inertia_);
  r.field("gravity_scale", &Body2D::gravity_scale_).field("fixed_rotation", &Body2D::fixed_rotation_);
  r.field("fast", &Body2D::is_fast_);
}

void Body2D::on_enable() {
  actor_ = std::make_unique<Actor>(object(), this, is_kinematic() ? b2_kinematicBody : b2_dynamicBody);
  put_at(object().pose());
  apply_settings();
  if (is_kinematic()) return;
  // The actor exists by now, so these calls reach Box2D. Taking the stored values also clears
  // them, so they are not applied again at the next enabling.
  set_velocity(std::exchange(given_velocity_, {}));
  set_spin(std::exchange(given_spin_, 0));
}

void Body2D::on_disable() {
  // Loops over a copy, because `detach` erases the collider from the actor's list.
  for (Collider2D* collider : std::vector{actor_->colliders}) collider->detach();
  actor_.reset();
}

void Body2D::put_at(const Pose& pose) {
  // Box2D knows a single angle. What is left of the rotation without its turn about z is kept
  // here, and `after_step` multiplies it back in.
  tilt_ = glm::angleAxis(-angle_about_z(pose.rotation), z_axis) * pose.rotation;
  if (actor_) actor_->put_at(pose);
}

void Body2D::apply_kind() {
  given_velocity_ = {};
  given_spin_ = 0;
  if (!actor_) return;
  b2Body& native = *actor_->native;
  native.SetType(is_kinematic() ? b2_kinematicBody : b2_dynamicBody);
  // A body turning dynamic keeps the velocity of its last followed motion, unless its object has
  // since jumped away from there.
  if (is_kinematic() || is_jump(actor_->followed, object().pose())) {
    native.SetLinearVelocity({0, 0});
    native.SetAngularVelocity(0);
  }
  put_at(object().pose());
  // Outlines are edges on a kinematic body and solid pieces on a dynamic one.
  for (Collider2D* collider : std::vector{actor_->colliders}) collider->reshape_for_body();
  apply_settings();
}

void Body2D::apply_settings() {
  if (!actor_) return;
  b2Body& native = *actor_->native;
  native.SetLinearDamping(drag_);
  native.SetAngularDamping(angular_drag_);
  native.SetGravityScale(gravity_scale_);
  native.SetFixedRotation(fixed_rotation_);
  native.SetBullet(is_fast_);
  if (is_kinematic()) return;

  // Box2D adjusts the linear velocity when the centre of mass shifts, so it is saved here and
  // restored at the end.
  const b2Vec2 velocity = native.GetLinearVelocity();
  native.ResetMassData();
  const float shapes_mass = native.GetMass();
  // `GetInertia` is measured about the body's origin; subtracting mass times squared distance
  // gives it about the centre.
  const float shapes_inertia = native.GetInertia() - shapes_mass * native.GetLocalCenter().LengthSquared();
  // The shapes have density 1, so their inertia is scaled to the wanted mass: shapes of mass 4 and
  // inertia 2 give 1 for a mass of 2. Without usable inertia, as with no solid shapes, the mass
  // itself stands in, which also avoids dividing by zero.
  const float inertia = inertia_.value_or(shapes_inertia > 0 ? shapes_inertia * mass_ / shapes_mass : mass_);
  const b2Vec2 centre = centre_of_mass_ ? to_box(*centre_of_mass_) : native.GetLocalCenter();
  // `b2MassData` wants inertia about the origin again. Mass 2 with its centre 3 away adds 18.
  const b2MassData data{mass_, centre, inertia + mass_ * centre.LengthSquared()};
  native.SetMassData(&data);
  native.SetLinearVelocity(velocity);
}

void Body2D::before_step(float share) {
  if (!is_kinematic()) return;
  object().translate({given_velocity_ * game_time::physics_step, 0}, Space::world);
  if (given_spin_ != 0) object().rotate({0, 0, given_spin_ * game_time::physics_step}, Space::world);
  actor_->follow(share);
}

void Body2D::after_step() {
  if (is_kinematic()) return;
  const b2Body& native = *actor_->native;
  // The simulation has no z, so the last true one is carried over.
  arrive({{from_box(native.GetPosition()), true_pose().position.z}, glm::angleAxis(native.GetAngle(), z_axis) * tilt_});
}

Vec2 Body2D::position() const {
  return is_simulated() ? from_box(actor_->native->GetPosition()) : Vec2{object().position()};
}

Vec2 Body2D::velocity() const {
  return is_simulated() ? from_box(actor_->native->GetLinearVelocity()) : given_velocity_;
}

float Body2D::spin() const { return is_simulated() ? to_degrees(actor_->native->GetAngularVelocity()) : given_spin_; }

void Body2D::set_velocity(Vec2 velocity) {
  if (is_simulated()) return actor_->native->SetLinearVelocity(to_box(velocity));
  given_velocity_ = velocity;
}

void Body2D::set_spin(float degrees_per_second) {
  if (is_simulated()) return actor_->native->SetAngularVelocity(to_radians(degrees_per_second));
  given_spin_ = degrees_per_second;
}

void Body2D::add_force(Vec2 force) {
  // The second argument wakes the body. A zero force passes false, so a script that adds nothing
  // each step lets it sleep.
  if (is_simulated()) actor_->native->ApplyForceToCenter(to_box(force), force != Vec2{0});
}

void Body2D::add_force_at(Vec2 force, Vec2 world_point) {
  if (is_simulated()) actor_->native->ApplyForce(to_box(force), to_box(world_point), force != Vec2{0});
}

void Body2D::add_torque(float torque) {
  if (is_simulated()) actor_->native->ApplyTorque(torque, torque != 0);
}

void Body2D::set_centre_of_mass(Vec2 local_point) {
  centre_of_mass_ = local_point;
  apply_settings();
}

}  // namespace engine
