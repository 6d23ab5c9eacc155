#pragma once

#include <memory>

#include "engine/physics3d/body_3d.hpp"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

/// Ties the body that carries its object to `connected`, or to the world, in the pose they have when it is enabled.
/// The two do not collide. Disabling the joint, or deactivating its object, frees them. To hinge something to a 2D
/// body, connect it to a kinematic `Body3D` below that body.
class Joint3D : public Listed<Joint3D, Component> {
 public:
  Ref<Body3D> connected;
  Vec3 anchor;         ///< in this object's space
  Vec3 axis{0, 0, 1};  ///< in this object's space

  Joint3D();
  ~Joint3D() override;
  static void describe(Reflection<Joint3D>& r);

  // For the 3D world.
  void connect();
  void release_if_on(const Body3D& body);
  /// Keeps its place on a body whose centre of mass has shifted.
  void shift_on(const Body3D& body, Vec3 shift);

 protected:
  /// The frames lie at the anchor, with z along the axis.
  virtual std::unique_ptr<btTypedConstraint> create(btRigidBody& other, btRigidBody& own, const btTransform& on_other,
                                                    const btTransform& on_own) const = 0;

 private:
  void on_enable() override;
  void on_disable() override { release(); }
  void release();
  void add_to_world();

  Ref<Body3D> own_;
  Pose on_own_, on_other_;
  std::unique_ptr<btTypedConstraint> native_;
};

class HingeJoint3D final : public Joint3D {
 public:
  std::optional<Vec2> limits;  ///< degrees about the axis, from the starting pose

  static void describe(Reflection<HingeJoint3D>& r);

 private:
  std::unique_ptr<btTypedConstraint> create(btRigidBody& other, btRigidBody& own, const btTransform& on_other,
                                            const btTransform& on_own) const override;
};

/// A shoulder or a hip: the axis runs along the limb, which swings within a cone and twists a little.
class BallJoint3D final : public Joint3D {
 public:
  float swing = 60;  ///< degrees
  float twist = 20;

  static void describe(Reflection<BallJoint3D>& r);

 private:
  std::unique_ptr<btTypedConstraint> create(btRigidBody& other, btRigidBody& own, const btTransform& on_other,
                                            const btTransform& on_own) const override;
};

/// A sprung slide along the axis, as in a fork: the two keep their turn, and the slide runs within `travel` of where
/// it started, drawn back to that place by the spring.
class SliderJoint3D final : public Joint3D {
 public:
  Vec2 travel{-0.1f, 0.1f};  ///< along the axis, from the starting pose
  float stiffness = 0;       ///< force a unit of compression; 0 slides freely
  float damping = 0;         ///< force a unit of speed

  static void describe(Reflection<SliderJoint3D>& r);

 private:
  std::unique_ptr<btTypedConstraint> create(btRigidBody& other, btRigidBody& own, const btTransform& on_other,
                                            const btTransform& on_own) const override;
};

}  // namespace engine
