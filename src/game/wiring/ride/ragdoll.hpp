#pragma once

#include "game/prelude.hpp"

namespace game {

class RBike;

/// On the player's bike. While he rides, the rider is only posed, and his 3D bodies, colliders and joints are
/// disabled; once he is thrown they take over from that pose, at the speed that the bike had before the blow.
class Ragdoll final : public Behaviour {
 public:
  /// The rider's 2D collider, which goes with him so that water and zones still notice him.
  Ref<Object> outline;

  static void describe(Reflection<Ragdoll>& r);

 private:
  struct Part {
    Ref<Collider3D> collider;
    Vec2 last_middle;
  };

  void on_start() override;
  void on_physics_step() override;
  void on_frame() override;
  void rebound();
  void let_go();
  void tumble_wreck();
  void watch_parts_of(Object& whole);
  void keep_above_ground();

  Ref<RBike> bike_;
  Vec3 velocity_;
  std::vector<Part> parts_;
  bool is_loose_ = false;
};

}  // namespace game
