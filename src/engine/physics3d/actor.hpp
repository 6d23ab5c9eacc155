#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/pose_trail.hpp"

// Bullet's side of the 3D world. Only this folder's source files include it.
namespace engine {

class Body3D;
class Collider3D;

namespace world3d {

inline btVector3 to_bullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform to_bullet(const Pose& pose) {
  const Quat q = pose.rotation;
  return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, to_bullet(pose.position)};
}
inline Vec3 from_bullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Pose from_bullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {from_bullet(transform.getOrigin()), Quat{q.w(), q.x(), q.y(), q.z()}};
}

btDiscreteDynamicsWorld& world();
/// Colliders look for their bodies again, and joints for theirs, before the next step.
void mark_changed();
/// Wakes every body when one has left the world since the last time, as whatever slept on it has to notice. Waking
/// them once, before anything looks at their sleep, costs less than waking them at each leaving.
void wake_sleepers();

/// One Bullet body: a `Body3D` with its solid colliders, or a single trigger or collider without a body.
struct Actor {
  Actor(Object& carrier, Body3D* body);
  ~Actor();
  Actor(const Actor&) = delete;

  bool is_dynamic() const;
  bool is_trigger() const;
  /// Its own body, or the one that its trigger belongs to.
  const Body3D* body() const;
  /// Takes it out of the world until it is rebuilt, so that its colliders can change.
  void clear_shape();
  /// Makes the compound shape again and puts the body back into the world.
  void rebuild();
  void put_at(const Pose& pose);
  Pose pose() const;
  /// Sends it to its object's pose in the coming step.
  void follow(float share);

  Object& object;
  Body3D* owner;
  btCompoundShape shape{false};
  btRigidBody native{0, nullptr, &shape};
  /// In the order of the compound's children.
  std::vector<Collider3D*> colliders;
  Vec3 centre_of_mass;
  Vec3 velocity_before_step;
  PoseTrail trail;
  Pose followed;
  bool needs_rebuild = true;
  bool has_moved = false;
  size_t place = 0;  ///< in the list of all actors
};

/// A collider's shape and its place on an actor.
struct Attachment {
  Actor* actor = nullptr;
  std::unique_ptr<Actor> own_actor;
  Ref<Body3D> body;
  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btCollisionShape> shape;
  Vec3 shape_scale;
  /// The shape's pose in its object's unscaled space.
  Pose shape_pose;
  Mat4 placement{1};
  uint32_t pose_version = 0;
};

}  // namespace world3d
}  // namespace engine
