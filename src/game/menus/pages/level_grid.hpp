#pragma once

#include "game/prelude.hpp"

namespace game {

/// The page screens' grid of levels, and the keeper of the level chosen on it.
class LevelselectionPage final : public Behaviour {
 public:
  /// From 1. Only `SelectLevel` changes it, and the return to the hub sets it back.
  static inline int CurrentLevel = 1;

  /// Its children are the level buttons, in order; each has a "Text" and a "Lock" below it.
  Ref<Object> LevelsParent;
  int totallevels = 0;
  /// The unlock count while the grid is laid out, and 0 otherwise.
  int unlokedlevelcount = 0;
  /// Shown when a locked level is tapped, which starts nothing.
  Ref<Object> locked_notice;

  static void describe(Reflection<LevelselectionPage>& r);

  void Open();
  void Close() { object().hide(); }
  void AssignLocks();
  void ShowMenu();
  void ShowUpgradePage();
  /// Starts a level that is unlocked, from 1: world 1's track of that number.
  void SelectLevel(int Index);
};

}  // namespace game
