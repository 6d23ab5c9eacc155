#pragma once

#include "game/prelude.hpp"

namespace game {

// Lifts that follow a route once the bike is on them, and pendulums that swing, some only after a wheel has touched
// a pendulum trigger.

/// Travels from waypoint to waypoint while it is enabled; with `loop` it goes round again. Whatever tagged "Player"
/// rests against it rides along under the lift's parent. The route is the waypoints of the scene's markup, which is
/// where it is drawn and read; the running game shows only the lift.
class Loopmove final : public Behaviour {
 public:
  std::vector<Ref<Object>> waypoints;
  float waypointRadius = 1;
  bool loop = false;
  float speed = 2;  ///< units a second
  int targetwaypoint = 0;
  Ref<Object> _transform;

  static void describe(Reflection<Loopmove>& r);

 private:
  void on_start() override;
  void on_frame() override;
  void on_collision_stay_3d(const Collision3D& collision) override;
  void on_collision_exit_3d(const Collision3D& collision) override;
};

/// Switches on the `Loopmove` of its parent the first time the bike touches it.
class enabellift final : public Behaviour {
 public:
  bool isactivate = false;

  static void describe(Reflection<enabellift>&) {}

 private:
  void on_collision_enter_3d(const Collision3D& collision) override;
  void on_collision_stay_3d(const Collision3D& collision) override;
};

/// Puts its parent back where it started 10 s after each time the bike leaves it.
class Disablelift final : public Behaviour {
 public:
  Vec3 startpos;

  static void describe(Reflection<Disablelift>&) {}

 private:
  void on_start() override {
    startpos = Ref { object().parent() } -> position();
  }
  void on_collision_exit_3d(const Collision3D& collision) override;
  Routine put_back();
};

/// Once a wheel has touched any of these, every pendulum that waits for one swings, for the rest of the run.
class pendulumTrigger final : public Behaviour {
 public:
  static inline bool canMovePend = false;

  static void describe(Reflection<pendulumTrigger>&) {}

 private:
  void on_collision_enter_3d(const Collision3D& collision) override;
};

/// Swings between `angle` and -`angle` degrees about `Angles`, measured from no rotation at all.
class Pend final : public Behaviour {
 public:
  float angle = -40, speed = 1.5f, factor = 1;
  Vec3 Angles;
  /// When set, it hangs still until `pendulumTrigger::canMovePend`.
  Ref<Object> pendTrigger;
  Quat qStart, qEnd;

  static void describe(Reflection<Pend>& r);

 private:
  void on_start() override;
  void on_frame() override;
};

}  // namespace game
