#pragma once

#include "game/foundation/flow/page_entrance.hpp"

namespace game {

/// Holds the game still for as long as it is shown.
class Pause_Korvane final : public Behaviour {
 public:
  Group objectsType1;  ///< slide in
  Group objectsType2;  ///< fade in
  float val = 100;

  static void describe(Reflection<Pause_Korvane>& r);

  void Open();
  void Close();
  void Replay();
  void goHome();
  void MoreGames() {}

 private:
  void on_enable() override;
};

/// The dialog through which the player gives a ride up. Its scene shows and hides it.
class IngameExit_QX final : public Behaviour {
 public:
  static void describe(Reflection<IngameExit_QX>& r);

  void ExitYes();
  void ExitNo() {}
};

}  // namespace game
