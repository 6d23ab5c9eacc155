#pragma once

#include "game/prelude.hpp"

// These read world positions and write local ones, so their pieces belong under a parent at the origin.
namespace game {

/// Drifts its pieces to the left; the first eight come round again.
class LoopTrack final : public Behaviour {
 public:
  std::vector<Ref<Object>> Objects;

  static void describe(Reflection<LoopTrack>& r);

 private:
  void on_frame() override;
  void wrap_pieces() const;
};

/// Creeps a menu's road along z, and starts it again at its end.
class menuCartRide final : public Behaviour {
 public:
  Ref<Object> mainRoad1, mainRoad2;

  static void describe(Reflection<menuCartRide>& r);

 private:
  void on_frame() override;
};

/// Leapfrogs two background blocks as the main camera travels along x. Each trigger moves with its block.
class ScenarioCamTrigger final : public Behaviour {
 public:
  static inline Ref<ScenarioCamTrigger> me;

  Ref<Object> scenario1, scenario2, scenario1Trigger, scenario2Trigger;
  Vec3 scen1StartPos, scen2StartPos;
  float defference1 = 0, defference2 = 0;

  static void describe(Reflection<ScenarioCamTrigger>& r);
  void ResetScenarios();

 private:
  void on_start() override;
  void on_frame() override;
};

}  // namespace game
