#pragma once

#include "game/foundation/flow/page_entrance.hpp"
#include "game/garage/hub/catalogue.hpp"

namespace game {

class BikeUpgrade_Menu;
class StorePage_QX;

/// The garage's logic: browsing, prices, locks and purchases. Only an owned choice reaches the next ride.
class UpgradeController_QX final : public Behaviour {
 public:
  using Pictures = std::vector<Asset<Picture>>;
  struct TypeSkins {
    Pictures skins;

    static void describe(Reflection<TypeSkins>& r) { r.field("skins", &TypeSkins::skins); }
  };
  struct PricesDetals {
    catalogue::Prices price;
  };

  static constexpr std::array<std::string_view, catalogue::category_count> selections{"Bike", "Jersey", "Helmet",
                                                                                      "Pants", "Pack"};
  static constexpr std::array<PricesDetals, catalogue::category_count> priceDetailsList{
      {{catalogue::price1}, {catalogue::price2}, {catalogue::price3}, {catalogue::price4}, {catalogue::price5}}};

  static inline Ref<UpgradeController_QX> mee;
  /// The locks of the category shown.
  static inline std::vector<int> itemsLocksStatus;

  Ref<BikeUpgrade_Menu> bikeUpgradeRef;
  Ref<StorePage_QX> storePageRef;
  // The chosen category's and item's buttons are not interactable. A button's picture is the first image in it.
  std::vector<Ref<Button>> buttons, typeButtons;
  std::vector<TypeSkins> buttonSkins;
  Ref<Button> playButton;
  Pictures plyButtonsSkins;  ///< play, locked with a price, connect
  Ref<Text> itemPriceTxt, itemPriceTxt2, _NameTxt;
  Ref<Object> coinImg, bikeDetails, BuyAlert, coinshare_pop, nxtBtn, PrevBtn;
  std::vector<Ref<Image>> specsArray;
  Pictures specsSkins;
  Ref<Slider> scroll;
  Group lock_marks;  ///< one on each item button
  Ref<Object> buy_offer, connect_offer;
  Ref<Object> connect_question;  ///< asked when the item to be unlocked by connecting is to be ridden

  int currentCategoryIndex = catalogue::pack;
  std::string currentSelection{selections[catalogue::pack]};
  int currentItemSelectedIndex = 0;
  /// The arrows' own cursor: tapping an item does not move it.
  int currentItem = 1;
  /// No arrow step is running.
  bool isReady = true;

  static void describe(Reflection<UpgradeController_QX>& r);

  /// Chooses no item: the category opens on what will be ridden.
  void SelectCategory(const std::string& name);
  /// Undoes what was only tried on and marks the item of the category shown that will be ridden.
  void show_ridden();
  void chooseItem(int numb);
  void NextItem() { start(step_cursor(1)); }
  void PrevItem() { start(step_cursor(-1)); }
  void CheckPNBtnsStatus();
  void checkLokStatsAndShowPrices(int index);
  /// The test before a ride. A locked item is offered instead, or the store tells how to earn its price.
  bool isItemLocked();
  std::string_view getCurrentCategoryKey() const;
  void getLocksStatus();

  void showBuyAlert() { BuyAlert->show(); }
  /// With too few coins it opens the store instead.
  void BuyItemYes();
  void BuyItemNo() { BuyAlert->hide(); }
  void buy2ndBike();
  void CloseSharepop() { coinshare_pop->hide(); }
  void ShareandgetCoins() {}

 private:
  enum class Offer { none, buy, connect };  // in the order of `plyButtonsSkins`

  void on_create() override { getLocksStatus(); }
  void on_start() override;
  void on_enable() override { isReady = true; }
  void on_disable() override;

  Routine step_cursor(int step);
  void show_category();
  void record_choice(int numb);
  void UpdateSpecs(int numm, const catalogue::Names& names);
  void UpdateOrgBikeVals();
  void show_offer(Offer offer, int item);
  /// The item of the category shown that will be ridden; 0 for a pack when the outfit is mixed.
  int ridden_item() const;
  void show_locks();
  void unlock(int item);
  void SetScrolValToStart() { scroll->set_value(0); }
  void openSharepop() { coinshare_pop->show(); }
  int price_of(int item) const { return entry(priceDetailsList[currentCategoryIndex].price, item - 1); }
  static bool is_locked(int item) { return item > catalogue::free_item && entry(itemsLocksStatus, item - 1) != 0; }
};

}  // namespace game
