#pragma once

#include "engine/scene/active_list.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scheduler.hpp"

namespace engine {

class Collider2D;
class Collider3D;

/// What a behaviour learns of a collision.
template <class Collider>
struct Collision {
  Collider& other;
  Vec3 point;
  Vec3 normal;  ///< away from the other collider
  float speed;  ///< at which the two met
};
using Collision2D = Collision<Collider2D>;
using Collision3D = Collision<Collider3D>;

/// Base of the game's classes: a component that the frame calls, with delayed calls and routines of its own.
class Behaviour : public Listed<Behaviour, Component> {
 public:
  using RoutineId = scheduler::RoutineId;

  /// Calls `method` after that much game time, even if the object is inactive by then. Calls stack.
  template <class T>
  void after(float delay, void (T::*method)()) {
    every(delay, 0, method);
  }
  /// Calls `method` after `delay` and then at each `interval`, until it is cancelled.
  template <class T>
  void every(float delay, float interval, void (T::*method)()) {
    scheduler::add_call(*this, MethodId{method}, delay, interval,
                        [this, method] { (static_cast<T*>(this)->*method)(); });
  }
  template <class T>
  void cancel(void (T::*method)()) {
    scheduler::cancel_calls(*this, MethodId{method});
  }
  void cancel_all() { scheduler::cancel_calls(*this, {}); }

  /// Runs the routine to its first wait at once. It ends when this object is deactivated.
  RoutineId start(Routine routine) { return scheduler::start_routine(*this, std::move(routine)); }
  void stop(RoutineId routine) { scheduler::stop_routines(*this, routine); }
  void stop_routines() { scheduler::stop_routines(*this, {}); }

  // The steps below are the engine's to call. Override them privately.

  /// Once, after the enable step and before the first of the repeating steps.
  virtual void on_start() {}
  virtual void on_physics_step() {}
  virtual void on_frame() {}
  /// After every frame step, tween and animation: the place to follow something.
  virtual void on_late_frame() {}
  virtual void on_gui() {}

  virtual void on_scene_loaded() {}
  /// The window has lost (true) or regained (false) the focus.
  virtual void on_app_paused(bool /*paused*/) {}
  /// The pointer went down on this object's collider or UI element, and has come up again anywhere.
  virtual void on_press() {}
  virtual void on_release() {}

  // Contacts reach disabled behaviours too, on the collider's object and on its body's.
  virtual void on_trigger_enter(Collider2D& /*other*/) {}
  virtual void on_trigger_stay(Collider2D& /*other*/) {}
  virtual void on_trigger_exit(Collider2D& /*other*/) {}
  virtual void on_collision_enter(const Collision2D&) {}
  virtual void on_collision_stay(const Collision2D&) {}
  virtual void on_collision_exit(const Collision2D&) {}
  virtual void on_trigger_enter_3d(Collider3D& /*other*/) {}
  virtual void on_trigger_stay_3d(Collider3D& /*other*/) {}
  virtual void on_trigger_exit_3d(Collider3D& /*other*/) {}
  virtual void on_collision_enter_3d(const Collision3D&) {}
  virtual void on_collision_stay_3d(const Collision3D&) {}
  virtual void on_collision_exit_3d(const Collision3D&) {}

  static void run_due_starts();
  /// Runs a repeating step on every started behaviour that was enabled before this frame.
  static void run_step(void (Behaviour::*step)());

  /// Calls `notice` with every running behaviour.
  template <class Notice>
  static void notify_all(Notice&& notice) {
    running.for_each([&](Behaviour& behaviour) { behaviour.guarded([&] { notice(behaviour); }); });
  }
  /// Calls `notice` with each behaviour of an active object, enabled or not.
  template <class Notice>
  static void notify(const Object& object, Notice&& notice) {
    for (size_t i = 0; object.is_active() && i < object.components().size(); ++i) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(object.components()[i].get())) {
        behaviour->guarded([&] { notice(*behaviour); });
      }
    }
  }

 private:
  void join_frame() final;

  int64_t enabled_in_ = 0;
  bool started_ = false;
};

}  // namespace engine
