#pragma once

#include "game/prelude.hpp"

namespace game {

/// Fails the level a moment after the rider has come off, outside a race, and tells its scene when the ride is over.
class RideWatch final : public Behaviour {
 public:
  Calls ended;

  static void describe(Reflection<RideWatch>& r);

 private:
  void on_frame() override;
  void fail_level();

  bool has_seen_crash_ = false;
  bool has_ended_ = false;
};

/// Calls once, a moment after the older bike first crashes in its scene.
class LegacyCrashWatch final : public Behaviour {
 public:
  Calls crashed;
  float delay = 0;

  static void describe(Reflection<LegacyCrashWatch>& r);

 private:
  void on_frame() override;
  void run() { crashed.run(); }

  bool has_seen_crash_ = false;
};

}  // namespace game
