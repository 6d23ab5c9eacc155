#pragma once

#include "game/menus/hub/main_menu.hpp"

namespace game {

class UpgradeController_QX;

/// Shows the garage, aims the main camera at what is being chosen, and starts every ride of the hub. It must be
/// active in the scene file: it hides itself once it has become the `instance`.
class UpgradePage_Korvane final : public HubPage {
 public:
  static inline Ref<UpgradePage_Korvane> instance;
  static inline int bikeUpgradeVisits = 0;

  Ref<LevelSelection_Korvane> lvlSelctionScript;
  Ref<UpgradeController_QX> upgradeCtrScriptRef;
  Ref<Object> upgradeCamPos, trouserCamPos, helmetPos, pantCamPos;  ///< for the bike, jersey, helmet and pants
  Ref<Object> set1, set2;                                           ///< shown while it is closed, and while it is open
  Ref<Object> bikeUpgradeEffect;
  Vec3 targPos, targRotation;

  UpgradePage_Korvane() { val = 150; }
  static void describe(Reflection<UpgradePage_Korvane>& r);

  void Open() override;
  void Close() override;
  void OpenLvlSelection();
  /// Refused while a locked item is chosen, except for a race.
  void GotoLevel();
  void GotoLvlFromWC();

  void moveCamTo(int i);
  /// Flashes the item-change effect for a second.
  void SetBikesRotation();

 private:
  void on_create() override;
  void on_enable() override;
  void hidebikeEffect();
  void show_workshop(bool shown, const Pose& view);
};

}  // namespace game
