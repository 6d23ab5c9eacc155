#pragma once

#include "game/prelude.hpp"

// Panels of the truck level that only hold their parts.
namespace game {

/// The parts of the ride's own buttons and texts that the level writes.
class MainUI_ViewPresenter final : public Behaviour {
 public:
  Ref<Text> Timer_Text;  ///< "mm:ss"
  Ref<Text> LevelText;
  Ref<Button> btn_pauseButton;

  static void describe(Reflection<MainUI_ViewPresenter>& r);
};

class LevelComplete_ViewPresenter final : public Behaviour {
 public:
  Ref<Button> next_btn, restartLevel_btn, mainMenu_btn;

  static void describe(Reflection<LevelComplete_ViewPresenter>& r);
};

class Gameover_ViewPresenter final : public Behaviour {
 public:
  Ref<Button> restartLevel_btn, mainMenu_btn;

  static void describe(Reflection<Gameover_ViewPresenter>& r);
};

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
