/*
 * Turns taps on categories, items and arrows into a preview, an offer and a purchase. A choice is
 * first written to the preview's menu fields and copied to the static `BikeUpgrade` values for the
 * ride only once the item is owned. Choosing a category reloads the shared lock list and returns
 * the preview to what will be ridden. A tap or arrow step goes through `chooseItem`, which
 * records, displays and then prices the item. Buying takes the coins, stores the unlocked item and
 * runs the price check again, which puts it on.
 */
#include "game/garage/hub/garage_controller.hpp"

#include "game/foundation/sound/sound_manager.hpp"
#include "game/foundation/storage/player_prefs.hpp"
#include "game/garage/coin_wallet.hpp"
#include "game/garage/hub/garage_page.hpp"
#include "game/garage/hub/garage_preview.hpp"
#include "game/garage/hub/store_page.hpp"
#include "game/riding/bike_spawner.hpp"

namespace game {
namespace {

// Indexed by `currentCategoryIndex`, so the keys must keep the order of `catalogue::Category`; a
// swapped pair would load and store one category's locks under another's key.
constexpr std::array category_keys{PlayerPrefManager::bikesUnlocked, PlayerPrefManager::shirtsUnlocked,
                                   PlayerPrefManager::helmetsUnlocked, PlayerPrefManager::pantsUnlocked,
                                   PlayerPrefManager::totalPacksUnlocked};
constexpr int arrow_clip = 1;

// An index that matches no button leaves them all interactable. `show_ridden` relies on this for a
// mixed pack, where item 0 becomes index -1.
void mark_chosen(const std::vector<Ref<Button>>& buttons, int index) {
  for (int i = 0; i < count_of(buttons); ++i) buttons[i]->interactable = i != index;
}

void show_on(const Button& button, Asset<Picture> picture) {
  if (auto* image = button.object().get_below<Image>(Search::all)) image->override_sprite = std::move(picture);
}

/// A pack stands for one item of every other category.
bool covers(int category, catalogue::Category part) { return category == part || category == catalogue::pack; }

}  // namespace

static const Register<UpgradeController_QX> registered;

void UpgradeController_QX::describe(Reflection<UpgradeController_QX>& r) {
  using Self = UpgradeController_QX;
  r.field("bikeUpgradeRef", &Self::bikeUpgradeRef).field("storePageRef", &Self::storePageRef);
  r.field("buttons", &Self::buttons).field("typeButtons", &Self::typeButtons).field("buttonSkins", &Self::buttonSkins);
  r.field("playButton", &Self::playButton).field("plyButtonsSkins", &Self::plyButtonsSkins);
  r.field("itemPriceTxt", &Self::itemPriceTxt).field("itemPriceTxt2", &Self::itemPriceTxt2);
  r.field("coinImg", &Self::coinImg).field("bikeDetails", &Self::bikeDetails).field("_NameTxt", &Self::_NameTxt);
  r.field("specsArray", &Self::specsArray).field("specsSkins", &Self::specsSkins).field("scroll", &Self::scroll);
  r.field("BuyAlert", &Self::BuyAlert).field("coinshare_pop", &Self::coinshare_pop);
  r.field("nxtBtn", &Self::nxtBtn).field("PrevBtn", &Self::PrevBtn).field("lock_marks", &Self::lock_marks);
  r.field("buy_offer", &Self::buy_offer).field("connect_offer", &Self::connect_offer);
  r.field("connect_question", &Self::connect_question);
  r.action("SelectCategory", &Self::SelectCategory).action("chooseItem", &Self::chooseItem);
  r.action("NextItem", &Self::NextItem).action("PrevItem", &Self::PrevItem);
  r.action("showBuyAlert", &Self::showBuyAlert).action("BuyItemYes", &Self::BuyItemYes);
  r.action("BuyItemNo", &Self::BuyItemNo).action("buy2ndBike", &Self::buy2ndBike);
  r.action("CloseSharepop", &Self::CloseSharepop).action("ShareandgetCoins", &Self::ShareandgetCoins);
}

void UpgradeController_QX::on_start() {
  mee = this;
  show_category();
  after(0.5f, &UpgradeController_QX::SetScrolValToStart);
  CheckPNBtnsStatus();
}

// The popup would otherwise greet the next visit.
void UpgradeController_QX::on_disable() { cancel(&UpgradeController_QX::openSharepop); }

void UpgradeController_QX::SelectCategory(const std::string& name) {
  currentSelection = name;
  if (const auto found = std::ranges::find(selections, name); found != selections.end()) {
    currentCategoryIndex = static_cast<int>(found - selections.begin());
  }
  if (UpgradePage_Korvane::instance) UpgradePage_Korvane::instance->moveCamTo(currentCategoryIndex);
  log::debug("currentSelection-----{}", name);
  show_category();
  bikeDetails->set_active(covers(currentCategoryIndex, catalogue::bike));
  SetScrolValToStart();
  // Else the offer and the play test would still be the other category's item.
  show_ridden();
}

void UpgradeController_QX::show_ridden() {
  BikeUpgrade_Menu& preview = *bikeUpgradeRef;
  preview.current_bikeMenu = BikeUpgrade::current_bike;
  preview.current_jacketMenu = BikeUpgrade::current_jacket;
  preview.current_helmetMenu = BikeUpgrade::current_helmet;
  preview.current_pantMenu = BikeUpgrade::current_pant;
  preview.show_choice();
  // The ride shows the stored bike, which a restart would leave different from the one on show.
  BikeUpgrade::store_current_bike();
  // With 0 chosen, `isItemLocked` answers false, so a ride can start in the outfit just restored
  // even when a locked item was being tried on.
  currentItemSelectedIndex = 0;
  const int ridden = ridden_item();
  mark_chosen(typeButtons, ridden - 1);
  // A mixed outfit is no pack: the panel then tells of its bike.
  if (currentCategoryIndex == catalogue::pack && ridden != 0) {
    UpdateSpecs(ridden, catalogue::names2);
  } else if (covers(currentCategoryIndex, catalogue::bike)) {
    UpdateSpecs(BikeUpgrade::current_bike, catalogue::names1);
  }
  show_offer(Offer::none, 0);
}

int UpgradeController_QX::ridden_item() const {
  const std::array outfit{BikeUpgrade::current_bike, BikeUpgrade::current_jacket, BikeUpgrade::current_helmet,
                          BikeUpgrade::current_pant};
  // `outfit` has the order of the first four categories, so the category index picks its part
  // directly. For packs all four numbers must agree: 3, 3, 3, 3 gives pack 3, while 3, 3, 1, 3
  // gives 0.
  if (currentCategoryIndex != catalogue::pack) return entry(outfit, currentCategoryIndex);
  return std::ranges::all_of(outfit, [&](int item) { return item == outfit[0]; }) ? outfit[0] : 0;
}

void UpgradeController_QX::show_category() {
  mark_chosen(buttons, currentCategoryIndex);
  const Pictures skins = entry(buttonSkins, currentCategoryIndex).skins;
  for (int i = 0; i < count_of(typeButtons); ++i) show_on(*typeButtons[i], entry(skins, i));
  getLocksStatus();
}

std::string_view UpgradeController_QX::getCurrentCategoryKey() const {
  return entry(category_keys, currentCategoryIndex);
}

// The shared lock list holds one category at a time. It must be loaded again whenever the category
// changes, because `unlock` writes the whole list back under the current category's key.
void UpgradeController_QX::getLocksStatus() {
  itemsLocksStatus = catalogue::stored_locks(getCurrentCategoryKey());
  show_locks();
}

void UpgradeController_QX::show_locks() {
  for (int i = 0; i < count_of(lock_marks); ++i) lock_marks[i]->set_active(is_locked(i + 1));
}

void UpgradeController_QX::chooseItem(int numb) {
  if (UpgradePage_Korvane::instance) UpgradePage_Korvane::instance->SetBikesRotation();
  currentItemSelectedIndex = numb;
  // The choice has to be recorded before `show_choice`, which dresses the preview from the
  // recorded numbers. The price check comes last, as for an owned item it copies them on to the
  // ride.
  record_choice(numb);
  mark_chosen(typeButtons, numb - 1);
  // The preview wears what is chosen, not always the first bike in the first outfit, so a choice is seen.
  bikeUpgradeRef->show_choice();
  log::debug(" clicked on item{}", numb);
  checkLokStatsAndShowPrices(numb);
}

// A jersey and a pair of pants record the item chosen, as a helmet does: recording the first whatever was chosen
// would leave both categories selling items that are never worn.
void UpgradeController_QX::record_choice(int numb) {
  BikeUpgrade_Menu& preview = *bikeUpgradeRef;
  if (covers(currentCategoryIndex, catalogue::jersey)) preview.current_jacketMenu = numb;
  if (covers(currentCategoryIndex, catalogue::helmet)) preview.current_helmetMenu = numb;
  if (covers(currentCategoryIndex, catalogue::pants)) preview.current_pantMenu = numb;
  if (!covers(currentCategoryIndex, catalogue::bike)) return;
  preview.current_bikeMenu = numb;
  UpdateSpecs(numb, currentCategoryIndex == catalogue::bike ? catalogue::names1 : catalogue::names2);
}

void UpgradeController_QX::UpdateSpecs(int numm, const catalogue::Names& names) {
  for (int bar = 0; bar < count_of(specsArray); ++bar) {
    // The item's level picks the bar's picture. Item 3 reads entry 2 of each row, giving levels 2,
    // 4 and 3, so `specsSkins` needs a picture for each level from 0 to 4.
    specsArray[bar]->override_sprite = entry(specsSkins, entry(entry(catalogue::spec_levels, bar), numm - 1));
  }
  _NameTxt->text = entry(names, numm - 1);
}

void UpgradeController_QX::checkLokStatsAndShowPrices(int index) {
  // The item number alone decides for connecting, so a locked item 2 is offered that way in each
  // category, although the price tables list a price for it.
  const Offer offer = !is_locked(index) ? Offer::none : index == catalogue::connect_item ? Offer::connect : Offer::buy;
  show_offer(offer, index);
  if (offer == Offer::none) UpdateOrgBikeVals();
}

void UpgradeController_QX::show_offer(Offer offer, int item) {
  show_on(*playButton, entry(plyButtonsSkins, static_cast<int>(offer)));
  buy_offer->set_active(offer == Offer::buy);
  connect_offer->set_active(offer == Offer::connect);
  coinImg->set_active(offer == Offer::buy);
  if (offer == Offer::connect) {
    itemPriceTxt2->text = "Connect \n to unlock";
  } else {
    // The price is looked up for a purchase alone, which lets `show_ridden` pass item 0 with no
    // offer. Both texts are then emptied, so no earlier price stays on show.
    itemPriceTxt->text = itemPriceTxt2->text = offer == Offer::buy ? to_text(price_of(item)) : "";
  }
}

void UpgradeController_QX::UpdateOrgBikeVals() {
  log::debug("  currentCategoryIndex in UpdateOrg BikeVals{}", currentCategoryIndex);
  const BikeUpgrade_Menu& preview = *bikeUpgradeRef;
  if (covers(currentCategoryIndex, catalogue::jersey)) BikeUpgrade::current_jacket = preview.current_jacketMenu;
  if (covers(currentCategoryIndex, catalogue::helmet)) BikeUpgrade::current_helmet = preview.current_helmetMenu;
  if (covers(currentCategoryIndex, catalogue::pants)) BikeUpgrade::current_pant = preview.current_pantMenu;
  if (!covers(currentCategoryIndex, catalogue::bike)) return;
  BikeUpgrade::current_bike = preview.current_bikeMenu;
  // The ride shows the stored bike model, so an owned bike is stored for it too; else the bike bought would never
  // be ridden.
  BikeUpgrade::store_current_bike();
}

Routine UpgradeController_QX::step_cursor(int step) {
  // Clearing `isReady` at once makes a press during a running step do nothing. It is set again
  // after the two waits, about 0.41 seconds in all.
  if (!std::exchange(isReady, false)) co_return;
  currentItem = std::clamp(currentItem + step, 1, catalogue::item_count);
  if (SoundManager::obj) SoundManager::obj->PlaySource1Clip(arrow_clip, 0);
  co_await seconds(0.2f);
  chooseItem(currentItem);
  CheckPNBtnsStatus();
  // Maps items 1 to 10 onto 0 to 1: item 1 gives 0, item 4 gives 3 / 9, about 0.33, and item 10
  // gives 1. The cast keeps the division from dropping the fraction.
  scroll->set_value(static_cast<float>(currentItem - 1) / (catalogue::item_count - 1));
  co_await seconds(0.21f);
  isReady = true;
}

void UpgradeController_QX::CheckPNBtnsStatus() {
  nxtBtn->set_active(currentItem < count_of(typeButtons));
  PrevBtn->set_active(currentItem > 1);
}

// Answers whether the ride must wait and, when it must, also opens the matching dialog or the
// store. Item 0, meaning nothing chosen, and the free item count as unlocked.
bool UpgradeController_QX::isItemLocked() {
  const int item = currentItemSelectedIndex;
  if (!is_locked(item)) return false;
  log::debug("{} : in lock {}", item, price_of(item));
  // A ride that does not start says why, by offering the item.
  if (item == catalogue::connect_item) {
    connect_question->show();
  } else if (StoreManager::GET_COINS() >= price_of(item)) {
    showBuyAlert();
  } else {
    log::debug(" No sufficientCoins show Store");
    storePageRef->Open();
  }
  return true;
}

void UpgradeController_QX::BuyItemYes() {
  BuyAlert->hide();
  const int item = currentItemSelectedIndex;
  // After a purchase the lock is already 0, so a second confirmation of the same item stops here
  // and is not paid for again.
  if (!is_locked(item)) return;
  // Payment comes before the unlock. With 12500 coins, bike 3 at 10000 leaves 2500; with 9000
  // nothing is deducted and the store opens.
  if (!StoreManager::CHECK_AND_DEDUCTCOINS(price_of(item))) return storePageRef->Open();
  if (UpdateMyCoins::Obj) UpdateMyCoins::Obj->UpdateCoins();
  unlock(item);
}

void UpgradeController_QX::buy2ndBike() {
  BuyAlert->hide();
  connect_question->hide();
  unlock(catalogue::connect_item);
  after(1, &UpgradeController_QX::openSharepop);
}

void UpgradeController_QX::unlock(int item) {
  if (!has_index(itemsLocksStatus, item - 1)) return;
  itemsLocksStatus[item - 1] = 0;
  // The shown category's key alone is written: unlocking pack 3 leaves the locks stored for the
  // single bike, jersey, helmet and pants as they are.
  PlayerPrefManager::setIntArrayVal(getCurrentCategoryKey(), itemsLocksStatus);
  log::debug("  aft Val{}", itemsLocksStatus[item - 1]);
  show_locks();
  // The item is no longer locked, so this clears the offer and copies the preview's choice to the
  // ride.
  checkLokStatsAndShowPrices(item);
}

}  // namespace game
