#pragma once

#include "game/prelude.hpp"

namespace game {

// Track pieces that a contact sets going. Unless one says otherwise, any collider will do.

/// Drops its parent, as a 3D body, a moment after a wheel has touched it.
class fallingCube final : public Behaviour {
 public:
  float secsToWait = 0.4f;
  Vec3 forceVals;  ///< x and z push it sideways
  float randomForce = 0;

  static void describe(Reflection<fallingCube>& r);

 private:
  void on_collision_enter(const Collision2D& collision) override;
  Routine delaytoFall();
};

/// Springs `objectToMove` along one axis to where `refObject` is.
class TrackFill final : public Behaviour {
 public:
  std::string axisToMove;
  Ref<Object> objectToMove, refObject;
  float timeTravel = 1;

  static void describe(Reflection<TrackFill>& r);

 private:
  void on_trigger_enter(Collider2D&) override { fill(); }
  void on_collision_enter(const Collision2D&) override;
  void fill() const;
};

/// Closes up a row of pieces, one after another, each to its own `refObject`.
class TrackFill3 final : public Behaviour {
 public:
  std::string axisToMove;
  std::vector<Ref<Object>> objectToMove, refObject;
  float timeTravel = 1;

  static void describe(Reflection<TrackFill3>& r);

 private:
  void on_trigger_enter(Collider2D&) override;
};

/// Shifts `objectToMove` once, at a collision while it is tagged "moveObj".
class steps final : public Behaviour {
 public:
  Ref<Object> objectToMove, obj;
  float xPos = 0;
  bool colOnce = true;  ///< still armed

  static void describe(Reflection<steps>& r);

 private:
  void on_start() override { obj = objectToMove; }
  void on_collision_enter(const Collision2D&) override;
};

/// A ferry: the bike boards, a gate rises behind it, and at `targetObj` the gate in front drops.
class truckCarrier final : public Behaviour {
 public:
  Ref<Object> backGate, frontGate, MoveObj, targetObj;
  float posToIncrease = 0;  ///< the gates' travel
  bool collidedOnce = false, canMove = false, frontGateOpen = false;
  int count = 0;
  Ref<Object> targetReference;  ///< the wheel that boarded

  static void describe(Reflection<truckCarrier>& r);

 private:
  void on_trigger_enter(Collider2D& other) override;
  void on_frame() override;
  Routine delaytoMove();
  void hand_bike_to(Object* parent) const;
  static void move_gate(Object& gate, float rise);
};

/// Draws its parent towards a pose for a while after each contact.
class circleComponent1 final : public Behaviour {
 public:
  float duration = 1;  ///< despite its name, a rate
  float delay = 0;
  Ref<Object> targetObj;
  float speed = 0.6f;
  bool canRotate = false;

  static void describe(Reflection<circleComponent1>& r);
  void rotate();

 private:
  void on_trigger_enter(Collider2D&) override { start(delaytoRotate()); }
  void on_collision_enter_3d(const Collision3D&) override { start(delaytoRotate()); }
  void on_frame() override;
  Routine delaytoRotate();
};

/// Draws `objectToMove` towards the pose of `targetObj`, for good.
class AngleRotateTrigger final : public Behaviour {
 public:
  float duration = 1;  ///< despite its name, a rate
  float delay = 0;
  Ref<Object> objectToMove, targetObj;
  bool canRotate = false;

  static void describe(Reflection<AngleRotateTrigger>& r);

 private:
  void on_trigger_enter(Collider2D&) override { start(delaytoRotate()); }
  void on_collision_enter(const Collision2D&) override { start(delaytoRotate()); }
  void on_collision_enter_3d(const Collision3D& collision) override;
  void on_frame() override;
  Routine delaytoRotate();
};

/// Lights two fires as the bike's body passes.
class LighupBitches final : public Behaviour {
 public:
  Ref<Object> Fire1, Fire2;

  static void describe(Reflection<LighupBitches>& r);

 private:
  void on_start() override { set_lit(false); }
  void on_trigger_enter(Collider2D& other) override;
  void set_lit(bool lit) const;
};

}  // namespace game
