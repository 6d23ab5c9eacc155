#pragma once

#include "game/prelude.hpp"

namespace game {

/// The finish of a legacy level: fireworks, the finish sound, and then the end screen.
class Finishblast final : public Behaviour {
 public:
  /// The bike has crossed a finish.
  static inline bool isfinished = false;

  Ref<Object> blastobj, blastobj2;  ///< their children mark where the fireworks go off
  Ref<Object> Targetobject;

  static void describe(Reflection<Finishblast>& r);
  /// The end screen that fits the level.
  void checklevelcomplete();

 private:
  void on_start() override;
  void on_trigger_enter_3d(Collider3D& other) override;
  void lvlcomplete() { checklevelcomplete(); }
  Routine fireworks();
  void set_off_fireworks(const Ref<Object>& places);
};

}  // namespace game
