#pragma once

#include "game/prelude.hpp"

namespace game {

/// After a fail: four seconds in which the level can be started again, before the fail page opens.
class ResumePage final : public Behaviour {
 public:
  static constexpr float full = 100;

  Ref<Graphic> FillImage;
  float fillamount = full;

  static void describe(Reflection<ResumePage>& r);

  void Open();
  void Close();
  /// One step of the countdown.
  void StartCountDown();
  void ResumeNow();
  void WatchVideoToContinue() {}
};

}  // namespace game
