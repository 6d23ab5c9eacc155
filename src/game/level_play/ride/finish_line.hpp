#pragma once

#include "game/prelude.hpp"

namespace game {

/// The finish line: a 2D trigger that reports the player's bike to the scene's level controller.
class LevelFinishTrigger final : public Behaviour {
 public:
  bool isEditor = false;

  static void describe(Reflection<LevelFinishTrigger>& r);

 private:
  void on_trigger_enter(Collider2D& other) override;
  void finish_test_ride();
};

}  // namespace game
