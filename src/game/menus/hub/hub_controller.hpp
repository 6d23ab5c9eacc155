#pragma once

#include "game/foundation/flow/page_entrance.hpp"

namespace game {

class Page;
class CreateNewLevel_QX;
class CreatedLevels_QX;
class DailyChallangePage_QX;
class DownloadLevels_QX;
class LevelSelection_Korvane;
class SelectMultiPlayerWorld;
class SelectWorld_QX;
class Settings_Korvane;
class UpgradePage_Korvane;
class UserLevels_QX;

/// Opens the hub on the page that the last scene asked for, and is its back key.
class AllMenuController_Korvane final : public Behaviour {
 public:
  enum StartPage { main_menu, level_selection, user_levels, race_worlds };
  /// The next start of the hub uses it up.
  static inline int startwithPage = main_menu;

  Group pagePops;  ///< 0 is the main menu, 6 holds the user levels and 7 is the race-world page
  Ref<Page> storepageScriptRef, rateScriptRef, shareRef, dailyBonusRef, moreRacingRef, loginScriptRef, profileScriptRef;
  Ref<SelectWorld_QX> selectWorldRef;
  Ref<LevelSelection_Korvane> lvlScriptRef;
  Ref<Settings_Korvane> settingsScriptRef;
  Ref<UpgradePage_Korvane> upgradeScriptRef;
  Ref<DailyChallangePage_QX> dailyChallangeRef;
  Ref<UserLevels_QX> userLevelsRef;
  Ref<CreatedLevels_QX> createdLvlsRef;
  Ref<CreateNewLevel_QX> createNewLvlRef;
  Ref<DownloadLevels_QX> downloadLevelRef;
  Ref<SelectMultiPlayerWorld> multiplayerWorldSelectRef;
  Ref<Animator> camAnimator;

  static void describe(Reflection<AllMenuController_Korvane>& r);

  /// Closes the topmost popup, or else steps back one page.
  void CheckBack();
  /// Answers whether the back key has been used up.
  bool CheckAllPops();
  void OpenStore();
  Routine cameraStartUp();

 private:
  void on_start() override;
  void open_start_page(int page);
};

}  // namespace game
