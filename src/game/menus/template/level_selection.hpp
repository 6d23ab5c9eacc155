#pragma once

#include "game/prelude.hpp"

namespace game {

/// The truck menu's level panel: a button for each level, the unlocked ones usable and the next one to play marked and
/// shaking. Levels count from 0.
class LevelSelection_ViewPresenter final : public Behaviour {
 public:
  std::vector<Ref<Button>> btn_levels;  ///< each with a first child that marks it as chosen
  Ref<Button> PlayButton;
  Ref<Object> Loading_Image, Level_Selection_Panel, Level_Locked_Panel, Objective_Panel;
  Ref<Object> _sampleCanvasPosition, _sampleAwayPosition;
  Asset<Picture> Unlocked, RecentlyUnlocked;

  static void describe(Reflection<LevelSelection_ViewPresenter>& r);

  void Select_Level(int levelNo);
  void HoverSelection(int current);
  void Check_level_unlocked();
  void Ok_Pressed_LockedLevel();
  void OkPressed_ObjectivePanel();
  void On_Back_Pressed();
  void OnSelectPress();
  void Onclick_Store();
  /// The button that stands for the stored unlock count: with every level open, the last.
  int next_to_play() const;

 private:
  void on_start() override;
  void on_enable() override;
};

/// Builds the chosen level as the ride's scene loads: its sky, its theme and its track.
class LevelsManager final : public Behaviour {
 public:
  std::vector<Asset<Template>> WorldSky, themes, levels;
  std::vector<Ref<Object>> Level_obj;
  Ref<Object> _theme, gob;
  int DummyLvNo = 0;

  static void describe(Reflection<LevelsManager>& r);
  static std::string GetThemeFrmLvl(int /*lvl*/) { return {}; }

 private:
  void on_create() override;
};

}  // namespace game
