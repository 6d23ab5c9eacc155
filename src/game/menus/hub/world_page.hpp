#pragma once

#include "game/menus/hub/main_menu.hpp"

namespace game {

/// Chooses one of the two single-player worlds.
class SelectWorld_QX final : public HubPage {
 public:
  /// 1 and 2 have levels; 3 to 5 are races.
  static inline int selectedWorld = 1;

  Ref<LevelSelection_Korvane> lvlSelection;

  static void describe(Reflection<SelectWorld_QX>& r);
  void OpenLevelSelection(int woldNumber);

 private:
  void on_enable() override;
};

/// Shows how far the player has come in a world.
class WorldProgress final : public Behaviour {
 public:
  int world = 1;
  Ref<Text> label;
  Ref<Graphic> bar;

  static void describe(Reflection<WorldProgress>& r);

 private:
  void on_enable() override;
};

}  // namespace game
