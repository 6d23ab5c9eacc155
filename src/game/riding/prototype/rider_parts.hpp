#pragma once

#include "game/prelude.hpp"

namespace game {

class Pro_Bike;

/// On the test rider's head: whatever it hits stops the bike and offers the reset.
class PlayerTrigger final : public Behaviour {
 public:
  Ref<Pro_Bike> probikeRef;
  Ref<Object> resetButton;
  Ref<Object> BikeRef;

  static void describe(Reflection<PlayerTrigger>& r);

 private:
  void on_collision_enter_3d(const Collision3D& collision) override;
};

/// Keeps the animator of the test rider's passenger at hand.
class getIk final : public Behaviour {
 public:
  Ref<Animator> PassengerAnimator;

  static void describe(Reflection<getIk>& r) { r.field("PassengerAnimator", &getIk::PassengerAnimator); }

 private:
  void on_start() override { PassengerAnimator = object().get<Animator>(); }
};

/// A marker of the test scene's controls.
class ControllersManager final : public Behaviour {
 public:
  static inline Ref<ControllersManager> Instance;
};

}  // namespace game
