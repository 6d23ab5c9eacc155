/*
 * Declares a behaviour that records which engine callbacks reach it, and in which order. Nearly
 * all of its work passes through `note`, which writes the entry and runs the hook of the same
 * text, while callbacks that may come in every frame go through `repeated` first.
 */
#pragma once

#include "game/prelude.hpp"

namespace game {

/// Writes each of its steps into one journal as "Name.step", and runs whatever a test has hooked onto that entry.
class Probe final : public Behaviour {
 public:
  // One journal for all probes, so that it also shows the order of steps between objects. `take`
  // hands it over and leaves it empty.
  static inline std::vector<std::string> journal;
  // The key is the whole entry, as in "Ann.start", and must match exactly. The map outlives a
  // test, which is why the fixture clears it.
  static inline std::map<std::string, std::function<void(Probe&)>> hooks;

  /// Also notes the steps that come in every frame.
  bool chatty = false;
  Ref<Object> other;
  Calls call;

  static void describe(Reflection<Probe>& r);
  static std::vector<std::string> take() { return std::exchange(journal, {}); }

  void note(const std::string& what);
  void ping() { note("ping"); }
  void pong() { note("pong"); }
  // On an object named "Ann", count(3) writes "Ann.3".
  void count(int number) { note(to_text(number)); }
  void flag(bool on) { note(to_text(on)); }
  void meet(Ref<Object> visitor) { note(visitor->name()); }

 private:
  void repeated(const std::string& what);

  void on_create() override { note("create"); }
  void on_enable() override { note("enable"); }
  void on_start() override { note("start"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }
  void on_physics_step() override { repeated("physics"); }
  void on_frame() override { repeated("frame"); }
  void on_late_frame() override { repeated("late"); }
  void on_gui() override { repeated("gui"); }
  void on_scene_loaded() override { note("loaded"); }
  void on_app_paused(bool paused) override { note(paused ? "paused" : "resumed"); }
  void on_press() override { note("press"); }
  void on_release() override { note("release"); }
  void on_trigger_enter(Collider2D& by) override { note("enter " + by.name()); }
  void on_trigger_stay(Collider2D& by) override { repeated("stay " + by.name()); }
  void on_trigger_exit(Collider2D& by) override { note("exit " + by.name()); }
  void on_collision_enter(const Collision2D& hit) override { note("hit " + hit.other.name()); }
  void on_collision_exit(const Collision2D& hit) override { note("part " + hit.other.name()); }
  // The 3D contacts write the same words as the 2D ones, so the journal does not tell them apart.
  void on_trigger_enter_3d(Collider3D& by) override { note("enter " + by.name()); }
  void on_trigger_exit_3d(Collider3D& by) override { note("exit " + by.name()); }
  void on_collision_enter_3d(const Collision3D& hit) override { note("hit " + hit.other.name()); }
  void on_collision_exit_3d(const Collision3D& hit) override { note("part " + hit.other.name()); }
};

}  // namespace game
