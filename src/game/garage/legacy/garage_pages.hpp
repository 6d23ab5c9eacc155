#pragma once

#include "game/prelude.hpp"

namespace game {

/// The legacy upgrade page: category tabs, item carousels stepped through three places, back and play. The items,
/// the price and the Buy button are the garage's.
class UpgradePageNew final : public Behaviour {
 public:
  Ref<Object> allBikesIn, allHelmatsIn, allJacketsIn, allpantsIn, allPacksIn;
  Ref<Object> BikesAndBtns, HelmatsAndBtns, JacketsAndBtns, PantsAndBtns, PacksAndBtns;
  int movingBikes = 1, movingHelmat = 1, movingJacket = 1, movingPant = 1, movingTotalPack = 1;
  Ref<ScreenTexture> chooseBike, ChooseHelmat, chooseJacket, choosePants, choosePacks;
  /// The page slides back to the level page.
  Calls to_level_page;

  static void describe(Reflection<UpgradePageNew>& r);
  void BtnClicks(Vec2 pos);
  void Resetbutton();

 private:
  void on_start() override;
  void on_frame() override;
  void show_category(int category, bool tapped);
  void step(int category, int by);
};

/// The legacy store page: two panels behind two tabs, and back to the main page.
class storePageNew final : public Behaviour {
 public:
  /// The page slides back to the main page.
  Calls to_main_page;

  static void describe(Reflection<storePageNew>& r);
  void BtnClicks(Vec2 pos);

 private:
  void on_start() override;
  void on_frame() override;
  void show_panel(std::string_view tab, std::string_view other_tab, std::string_view panel,
                  std::string_view other_panel);
};

}  // namespace game
