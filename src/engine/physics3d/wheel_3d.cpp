#include "engine/physics3d/wheel_3d.hpp"

#include "engine/physics/physics.hpp"

namespace engine {
namespace {

/// The sideways slip, in units a second, at which a tyre's grip is at its full.
constexpr float full_grip_slip = 0.5f;

}  // namespace

static const Register<WheelCollider3D> registered;

void WheelCollider3D::describe(Reflection<WheelCollider3D>& r) {
  using W = WheelCollider3D;
  r.field("radius", &W::radius).field("suspension_distance", &W::suspension_distance);
  r.field("spring", &W::spring).field("damper", &W::damper);
  r.field("motor_torque", &W::motor_torque).field("brake_torque", &W::brake_torque);
  r.field("steer_angle", &W::steer_angle).field("sideways_stiffness", &W::sideways_stiffness);
}

Quat WheelCollider3D::rotation() const { return object().rotation() * turn_about(y_axis, steer_angle); }

void WheelCollider3D::push(float dt) {
  Body3D* body = body_carrying<Body3D>(object());
  const Vec3 centre = object().position(), up = object().up();
  // Neither its own body nor what passes through that is ground.
  const physics::LayerMask ground = physics::layers_met_by(body ? body->object().layer() : object().layer());
  ground_ = raycast_3d({centre, -up}, suspension_distance + radius, ground & physics::default_ray_layers, body);
  if (!body || body->is_kinematic()) return;

  const Quat pose = rotation();
  const Vec3 forward = pose * z_axis, side = pose * x_axis;
  if (!ground_) {
    rpm_ += motor_torque * dt;
    return;
  }
  const Vec3 at_contact = body->velocity() + glm::cross(body->spin(), ground_.point - body->object().position());
  const float compression = suspension_distance + radius - ground_.distance;
  const float support = std::max(spring * compression - damper * glm::dot(at_contact, up), 0.f);
  const float along = glm::dot(at_contact, forward);
  // A brake holds the wheel as far as its torque allows, and no further than stopping it.
  const float braking = std::min(brake_torque / radius, std::abs(along) * body->mass() / dt);
  const float drive = motor_torque / radius - braking * (along > 0 ? 1.f : along < 0 ? -1.f : 0.f);
  const float slip = glm::dot(at_contact, side);
  const float grip = -std::clamp(slip / full_grip_slip, -1.f, 1.f) * sideways_stiffness * support;
  body->add_force_at(up * support + forward * drive + side * grip, ground_.point);
  rpm_ = along / (2 * pi * radius) * 60;
}

}  // namespace engine
