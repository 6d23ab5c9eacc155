#pragma once

#include "engine/scene/reflection.hpp"

namespace engine {

/// What 2D and 3D colliders share. A collider belongs to the body on its object or the nearest above. Without one it
/// stands still, or is kinematic once its transform moves. Its fields are read when it is enabled.
class Collider : public Component {
 public:
  bool is_trigger = false;
  float friction = 0.6f;
  float bounce = 0;

  static void describe(Reflection<Collider>& r) {
    r.field("trigger", &Collider::is_trigger).field("friction", &Collider::friction).field("bounce", &Collider::bounce);
  }

  const std::string& name() const { return object().name(); }
  const std::string& tag() const { return object().tag(); }
  int layer() const { return object().layer(); }
};

/// What a ray found; empty when it found nothing.
template <class Kind>
struct RayHit {
  Ref<Kind> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace engine
