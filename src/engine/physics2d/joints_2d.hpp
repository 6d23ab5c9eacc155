#pragma once

#include "engine/physics2d/body_2d.hpp"

class b2Body;
class b2Joint;

namespace engine {

/// Ties the body that carries its object to `connected`, or to the world, in the pose they have when it is enabled.
/// The two do not collide. Disabling the joint, or deactivating its object, frees them.
class Joint2D : public Listed<Joint2D, Component> {
 public:
  Ref<Body2D> connected;

  static void describe(Reflection<Joint2D>& r);

  // For the 2D world.
  void connect();
  void forget_native() { native_ = nullptr; }

 protected:
  virtual b2Joint* create(b2Body& own, b2Body& other) = 0;

 private:
  void on_enable() override;
  void on_disable() override;

  b2Joint* native_ = nullptr;
};

/// Hangs the wheel `connected`, at its centre, on a sprung slide.
class WheelJoint2D final : public Joint2D {
 public:
  Vec2 axis{0, 1};             ///< of the slide, in this object's space
  float frequency = 4;         ///< of the spring, in hertz, if it carried the whole of this body
  float damping = 0.7f;        ///< 1 is critical
  std::optional<Vec2> travel;  ///< lowest and highest place along the axis
  float brake = 0;             ///< the torque with which the hub resists turning

  static void describe(Reflection<WheelJoint2D>& r);

 private:
  b2Joint* create(b2Body& own, b2Body& other) override;
};

class HingeJoint2D final : public Joint2D {
 public:
  Vec2 anchor;                 ///< in this object's space
  std::optional<Vec2> limits;  ///< degrees from the starting pose
  float motor_speed = 0;       ///< degrees a second
  float motor_torque = 0;      ///< with no speed, this is friction

  static void describe(Reflection<HingeJoint2D>& r);

 private:
  b2Joint* create(b2Body& own, b2Body& other) override;
};

}  // namespace engine
