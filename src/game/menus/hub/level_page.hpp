#pragma once

#include "game/menus/hub/main_menu.hpp"

namespace game {

class LevelButtonsCreator_QX;
class RateUs_QX;
class UpgradePage_Korvane;

/// Shows the current world's strip of levels, and leads on to the garage.
class LevelSelection_Korvane final : public HubPage {
 public:
  /// From 1, within the selected world.
  static inline int SelectedLevel = 1;

  Ref<UpgradePage_Korvane> upgradeScriptRef;
  Ref<LevelButtonsCreator_QX> levelButtonsCreatorRef;
  Ref<SelectWorld_QX> worldSelectionRef;
  Ref<RateUs_QX> rateScriptRef;
  Group objs;  ///< all that makes up the page, this object included
  Ref<Image> title;
  std::vector<Asset<Picture>> titleImgs;
  float moveValue = 100;

  static void describe(Reflection<LevelSelection_Korvane>& r);

  void Open() override { set_all_active(objs, true); }
  void Close() override { set_all_active(objs, false); }
  void OpenWorldSelection();
  /// Does nothing for a locked level.
  void OpenUpgrade();
  void showrating();

 private:
  void on_enable() override;
};

/// Keeps the play button usable only while the chosen level is unlocked.
class CheckForActiveLvl_QX final : public Behaviour {
 public:
  Ref<LevelButtonsCreator_QX> lvlBtnCreatorRef;
  Ref<Button> btn;

  static void describe(Reflection<CheckForActiveLvl_QX>& r);
  void chkForActLvls();

 private:
  void on_enable() override { every(1, 0.5f, &CheckForActiveLvl_QX::chkForActLvls); }
  void on_disable() override { cancel(&CheckForActiveLvl_QX::chkForActLvls); }
};

}  // namespace game
