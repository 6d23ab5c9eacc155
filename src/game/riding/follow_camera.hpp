#pragma once

#include "game/prelude.hpp"

namespace game {

/// The ride's camera: it swings and lifts itself to a spot behind its target, and eases its distance by view.
class SmoothFollowCs final : public Behaviour {
 public:
  static inline Ref<SmoothFollowCs> mee;
  /// Added to the target's yaw. It carries over into the next scene.
  static inline float angle = 20;

  Ref<Object> player, playerhead;
  float distance = 1;
  float height = 2;
  float heightDamping = 2;
  float rotationDamping = 3;
  float Fardistance = 0;
  float Normaldistance = 0;
  bool Islongview = false;
  bool Islongview2 = false;
  bool Islongview3 = false;

  static void describe(Reflection<SmoothFollowCs>& r);
  void clear_long_views() { Islongview = Islongview2 = Islongview3 = false; }

 private:
  void on_create() override { mee = this; }
  void on_start() override;
  void on_late_frame() override;
  void follow(float dt);
  void ease_view(float dt);
};

/// Keeps to the direction in which it first saw its target.
class RCamFollow final : public Behaviour {
 public:
  Ref<Object> Target;
  Vec3 dir;
  float dist = 5;

  static void describe(Reflection<RCamFollow>& r);

 private:
  void on_start() override;
  void on_frame() override;
};

}  // namespace game
