#pragma once

#include "game/prelude.hpp"

namespace game {

class LevelCompletePage;
class LevelFailPage;
class LoadingPage;
class Pause_Korvane;
class ResumePage;

/// The save point of a ride that has passed none.
inline const Vec3 no_save_point{1};

/// Referees a ride: counts its stunts, scores its finish, unlocks and pays, and opens the page that ends it.
class GameController final : public Behaviour {
 public:
  using Scores = std::array<int, 30>;

  static inline Ref<GameController> Instance;
  /// Of this ride. A ride from its start line counts from 0; one resumed after a crash goes on with its count.
  static inline int StuntDone = 0;
  /// The next ride to start resumes the last one after its crash.
  static inline bool resumes_ride = false;
  static inline int starsCollected = 0;
  static inline int TotalScore = 0;
  static inline Vec3 savepoint = no_save_point;
  static inline Vec3 lcEffectsPos;
  /// The resume countdown is running.
  static inline bool IsresumePage = false;
  static inline bool isLevelCompleted = false;
  /// The fail step has run in this ride, which therefore cannot be won any more.
  static inline bool has_failed = false;
  static inline Event<> levelFailEvent, levelCompleteEvent;

  static constexpr std::array<int, 15> StuntTarget{1, 1, 1, 1, 2, 2, 2, 2, 0, 2, 2, 2, 0, 0, 0};
  static constexpr Scores fixedscores = [] {
    Scores scores;
    for (int i = 0; i < count_of(scores); ++i) scores[i] = 1000 + 500 * i;
    return scores;
  }();
  /// What each level is still worth: a fail lowers it and a finish restores it. The worlds share these.
  static inline Scores levelscores = fixedscores;

  Ref<LevelFailPage> levelFailRef;
  Ref<LevelCompletePage> lvlCompleteScriptRef;
  Ref<Pause_Korvane> pauseScriptRef;
  Ref<ResumePage> _resumepage;
  Ref<LoadingPage> _loadingpage;
  std::vector<Ref<Text>> summaryTxts;  ///< the level's score, its coins, the total score
  Ref<Text> StuntTargetText;
  Ref<Object> stunthelppage, StuntHelpImg, WheelyHelpImg;
  int LvlScore = 0;
  bool isstuntHelp = false;

  static void describe(Reflection<GameController>& r);

  /// The stunts that the current level asks for.
  static int stunt_target();
  /// `position` is the finish line's.
  static void NotifyLevelComplete(Vec3 position);
  static void NotifyLevelFail();
  static void UnlockNextLevel();
  static void StopCamera() { isLevelCompleted = true; }
  static void GoHome();

  void ShowStuntTarget();
  /// Stops the game and explains a stunt, or else the wheelie.
  void ShowStuntHelp(bool isStunt);
  void HideStuntPage();
  /// Gives up a race; no page opens.
  void LevelFailed();
  /// Also pays the level's coins.
  void DisplaySummary();
  void ShowLevelFialPage();
  void ShowLoadingPage();
  void ShowStartEffect(Vec3 posi);

  void moreGames() {}
  void failRunActions() {}
  void MultiPlayerFinish(bool /*isWin*/) {}

 private:
  void on_start() override;
  void on_enable() override;
  void on_disable() override;

  void levelCompleted();
  void levelFailed();
  void bank_score();
  Routine showLevelCompAnim();
  Routine LevelStartEffect();
};

}  // namespace game
