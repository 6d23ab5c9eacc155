#pragma once

#include "game/prelude.hpp"

// Panels of the truck level that only hold their parts.
namespace game {

class PausePanel_ViewPresenter final : public Behaviour {
 public:
  Ref<Text> _objectiveText;

  static void describe(Reflection<PausePanel_ViewPresenter>& r);
};

class LevelObjectivePanel_ViewPresenter final : public Behaviour {
 public:
  Ref<Text> _objectiveText;

  static void describe(Reflection<LevelObjectivePanel_ViewPresenter>& r);
};

class LevelManager_ViewPresenter final : public Behaviour {
 public:
  void Load_Level(int /*selected_Level*/) {}
  void Update_LevelViewPresenter() {}

  static void describe(Reflection<LevelManager_ViewPresenter>& r);
};

class LevelObject final : public Behaviour {};

}  // namespace game
