#pragma once

#include <box2d/box2d.h>

#include "engine/core/geometry.hpp"
#include "engine/physics/pose_trail.hpp"

// Box2D's side of the 2D world. Only this folder's source files include it.
namespace engine {

class Body2D;
class Collider2D;

namespace world2d {

inline b2Vec2 to_box(Vec2 v) { return {v.x, v.y}; }
inline Vec2 from_box(b2Vec2 v) { return {v.x, v.y}; }
inline float angle_about_z(Quat rotation) { return to_radians(angle_of(Vec2{rotation * x_axis})); }
Collider2D& collider_of(b2Fixture& fixture);

b2World& world();
/// Colliders look for their bodies again, and joints for theirs, before the next step or ray.
void mark_changed();
void update_structure();

/// One Box2D body: a `Body2D`'s, or that of a collider without one.
struct Actor {
  Actor(Object& carrier, Body2D* body, b2BodyType type);
  ~Actor();
  Actor(const Actor&) = delete;

  void put_at(const Pose& pose);
  /// Gives it the velocity that takes it to its object's pose in the coming step.
  void follow(float share);

  Object& object;
  Body2D* owner;
  b2Body* native;
  PoseTrail trail;
  Pose followed;
  std::vector<Collider2D*> colliders;
  bool is_moving = false;
  size_t place = 0;  ///< in the list of all actors
};

/// A collider's fixtures on its actor.
struct Attachment {
  Actor* actor = nullptr;
  std::unique_ptr<Actor> own_actor;
  std::vector<b2Fixture*> fixtures;
  Mat4 placement{1};
  uint32_t pose_version = 0;
  /// In the actor's space. Set for solid outlines made of edges, which Box2D takes to be hollow.
  std::vector<Vec2> filled_outline;
  Rect filled_bounds;
};

}  // namespace world2d
}  // namespace engine
