#pragma once

#include "game/foundation/template/managers.hpp"
#include "game/level_play/template/hud_views.hpp"

namespace game {

/// The popup with the level's objective at its start.
class ObjectivePanel_ViewPresenter final : public Behaviour {
 public:
  Ref<Text> objective_text;
  Ref<Button> ok_btn;
  Ref<Object> GpController;
  std::vector<Asset<Picture>> Objectives;  ///< for levels up to 4, 5 to 9, 10 to 14, and beyond

  static void describe(Reflection<ObjectivePanel_ViewPresenter>& r);
  void NextPressed();
  void TimeDown() { game_time::set_scale(0.001f); }

 private:
  void on_start() override;
  Routine LoadGame();
};

/// The truck level's own buttons and end panels. It hears the level events; the panels slide between two places.
class _UIController final : public Behaviour {
 public:
  static inline Ref<_UIController> Instance;

  Ref<MainUI_ViewPresenter> mainUI_panel;
  Ref<LevelComplete_ViewPresenter> levelPassed_panel;
  Ref<Gameover_ViewPresenter> gameOver_panel;
  Ref<Object> pause_panel, Rate_US_Panel;
  Ref<ObjectivePanel_ViewPresenter> Objective_Panel;
  Ref<Object> _samplePanelPosition, _sampleAwayPosition;
  Ref<Object> LoadingImage, Stars;
  bool FailPass = false;
  std::string rate_link;

  static void describe(Reflection<_UIController>& r);
  /// The controller cached in `cache`, else the one on the object "UI", which is cached. A plain test counts a
  /// destroyed controller as cached.
  static _UIController* cached_on_ui(Ref<_UIController>& cache, bool plain_test);

  void Level_Passed();
  void Level_Failed();
  void Level_Pass_Functionality();
  void Level_Failed_Functionality();
  void Next_Level();
  void BeforeNext();
  void RateUs();
  void Rateus_Panel_Away();
  void Main_Menu();
  void Restart_Game();
  void Toggle_Pause(bool p_value);
  void FailPannelAway();
  /// The fail pays again after it.
  void ReviveFunctionality();
  void Move_Away_Panels(const std::string& name);
  void OK_Objective_Panel();
  void Show_Checkpoint_Panel(const std::string& objective);
  void ShowStars();
  void LevelReward();
  void TimeScaleMethod();
  void ScoreUpdate() {}

 private:
  void on_create() override { Instance = this; }
  void on_enable() override;
  void on_disable() override;
  void on_start() override;
  void slide_on(const Ref<Object>& panel, float time = panel_time) const;
  void slide_off(const Ref<Object>& panel, float time = panel_time) const;
  static void restore_mixer();

  static constexpr float panel_time = 0.4f;
  bool pass_paid_ = false, fail_paid_ = false;
};

/// Finds the level's HUD controller on the object "UI" when first asked.
class HUDViewPresenter final : public Behaviour {
 public:
  Ref<_UIController> _uiController;

  _UIController* mUIController();
};

/// Reloads the scene when its collider is pressed.
class OnMouseDownTest final : public Behaviour {
  void on_press() override;
};

}  // namespace game
