#pragma once

#include "engine/physics3d/colliders_3d.hpp"

namespace engine {

/// A wheel made of a ray: each physics step it looks for the ground below its object, holds the body that carries it
/// up on a spring, drives and brakes it along its forward axis, which its steering turns about its up axis, and grips
/// against sliding across that axis.
class WheelCollider3D final : public Listed<WheelCollider3D, Component> {
 public:
  float radius = 0.5f;
  float suspension_distance = 0.3f;  ///< how far the wheel hangs below its object at most
  float spring = 20000;              ///< force a unit of compression
  float damper = 2000;               ///< force a unit of speed
  float motor_torque = 0, brake_torque = 0;
  float steer_angle = 0;  ///< degrees
  /// How hard the tyre holds against sliding sideways, as a share of the load on it: 0 lets it slide freely.
  float sideways_stiffness = 1;

  static void describe(Reflection<WheelCollider3D>& r);

  /// Turns a minute of the wheel, from how fast the ground passes under it.
  float rpm() const { return rpm_; }
  bool is_grounded() const { return static_cast<bool>(ground_); }
  const RayHit3D& ground() const { return ground_; }
  /// Its steered pose, with y up and z forward.
  Quat rotation() const;

  // For the 3D world.
  void push(float dt);

 private:
  RayHit3D ground_;
  float rpm_ = 0;
};

}  // namespace engine
