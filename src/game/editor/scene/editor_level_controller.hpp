#pragma once

#include "game/prelude.hpp"

namespace game {

class LevelComplte_Korvane;
class Pause_Korvane;
class publishPop_QX;

/// Turns the finish of a test ride into a completion, and opens the editor's panels.
class LevelEditorController final : public Behaviour {
 public:
  static inline Ref<LevelEditorController> instance;
  static inline bool isLevelCompleted = false;
  static inline Vec3 lcEffectsPos;
  static inline int TotalScore = 0;
  static inline Event<> levelCompleteEvent, levelFailEvent;

  Ref<LevelComplte_Korvane> lvlCompleteScriptRef;
  Ref<Pause_Korvane> pauseScriptRef;
  Ref<publishPop_QX> publishScriptRef;
  std::vector<Ref<Text>> summaryTxts;
  int LvlScore = 0;

  static void describe(Reflection<LevelEditorController>& r);

  static void NotifyLevelComplete(Vec3 position);
  /// A crash does not end a test ride.
  static void NotifyLevelFail() {}
  void ShowPublish(const std::string& code);
  void Continue_UserLevel();
  void GoHome();
  void DisplaySummary();
  void CheckBack() {}
  void moreGames() {}

 private:
  void on_start() override { instance = this; }
  void on_enable() override;
  void on_disable() override;
  void on_app_paused(bool paused) override;
  void levelCompleted();
  void levelFailed();
  Routine celebrate();
};

}  // namespace game
