/*
 * Steps through a row of bikes, sells the locked ones and hands the owned one on show to the ride.
 * Index is the shared state: Next and Prev move it, show_bike redraws the row and the price text
 * from it, and ShowLevelSelection rides or buys that bike. Ownership lives in the settings, one
 * string per key of StoreManager::BikeUnlock, so AssignLocks must run after a change of Index or
 * of a key. ChosenBike reads back the number that ShowLevelSelection stores.
 */
#include "game/garage/pages/bike_page.hpp"

#include "game/foundation/storage/data_manager.hpp"
#include "game/garage/coin_wallet.hpp"
#include "game/garage/hub/garage_preview.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/pages/page_switcher.hpp"
#include "game/riding/bike_spawner.hpp"

namespace game {

static const Register<UpgradePage, ChosenBike> registered;

void UpgradePage::describe(Reflection<UpgradePage>& r) {
  using U = UpgradePage;
  r.field("AllUpgrades", &U::AllUpgrades).field("UpgradeLocks", &U::UpgradeLocks).field("PlayText", &U::PlayText);
  r.field("NextBtn", &U::NextBtn).field("PreBtn", &U::PreBtn).field("UpgradeSet", &U::UpgradeSet);
  r.field("Cam", &U::Cam).field("Target", &U::Target).field("short_of_coins", &U::short_of_coins);
  r.action("Open", &U::Open).action("Close", &U::Close).action("Next", &U::Next).action("Prev", &U::Prev);
  r.action("ShowLevelSelection", &U::ShowLevelSelection).action("ShowMenu", &U::ShowMenu);
  r.action("AssignLocks", &U::AssignLocks);
}

// The shorter list sets the count, so an index below it is valid for both the bikes and their
// keys: 12 bikes and 10 keys give 10.
int UpgradePage::bike_count() const { return std::min(count_of(AllUpgrades), count_of(StoreManager::BikeUnlock)); }

bool UpgradePage::is_owned(int index) const {
  return has_index(StoreManager::BikeUnlock, index) && settings::get_string(StoreManager::BikeUnlock[index]) == owned;
}

void UpgradePage::Open() {
  object().show();
  UpgradeSet->show();
  if (Index <= 0) PreBtn->hide();
  GameController::StuntDone = 0;
  // Writes only the keys that don't exist yet, so an earlier purchase survives reopening. This
  // comes before AssignLocks, which reads the keys to decide between the price and PLAY.
  for (int i = 0; i < bike_count(); ++i) {
    const std::string_view key = StoreManager::BikeUnlock[i];
    if (!settings::has(key)) settings::set_string(key, entry(UpgradeLocks, i));
  }
  AssignLocks();
}

void UpgradePage::Close() {
  object().hide();
  UpgradeSet->hide();
}

void UpgradePage::AssignLocks() {
  Object* tag = PlayText->object().parent();
  if (is_owned(Index)) {
    PlayText->text = "PLAY";
    if (tag) tag->hide();
    return;
  }
  if (tag) tag->show();
  PlayText->text = fmt::format("$ {}", entry(StoreManager::BikeCost, Index));
}

void UpgradePage::Next() {
  const int last = bike_count() - 1;
  if (Index < last) ++Index;
  if (Index == last) NextBtn->hide();
  PreBtn->show();
  show_bike(Index - 1);
}

void UpgradePage::Prev() {
  if (Index >= 1) --Index;
  if (Index == 0) PreBtn->hide();
  NextBtn->show();
  show_bike(Index + 1);
}

void UpgradePage::show_bike(int beside) {
  set_all_active(AllUpgrades, false);
  for (const int shown : {Index, beside}) {
    if (const Ref<Object> bike = entry(AllUpgrades, shown)) bike->show();
  }
  if (BikeUpgrade_Menu::Instance) BikeUpgrade_Menu::Instance->UpdateBike(Index);
  AssignLocks();
}

// The ride's bike is the stored one, and the rider wears the outfit of the same number.
void UpgradePage::ShowLevelSelection() {
  if (is_owned(Index)) {
    UIManager::Obj->ShowLevelSelectionPage();
    // These numbers count from 1 while the stored one counts from 0: Index 2 gives bike, helmet,
    // jacket and pants 3 but stores 2.
    BikeUpgrade::current_bike = BikeUpgrade::current_helmet = BikeUpgrade::current_jacket = BikeUpgrade::current_pant =
        Index + 1;
    settings::set_int(_DataManager::_currentCarNoPrefKey, Index);
    return;
  }
  if (!has_index(StoreManager::BikeUnlock, Index)) return;
  if (!StoreManager::CHECK_AND_DEDUCTCOINS(StoreManager::BikeCost[Index])) {
    if (short_of_coins) short_of_coins->show();
    return;
  }
  // A purchase ends with the bike owned but not ridden; that takes another call.
  settings::set_string(StoreManager::BikeUnlock[Index], owned);
  AssignLocks();
  if (UpdateMyCoins::Obj) UpdateMyCoins::Obj->UpdateCoins();
}

void UpgradePage::ShowMenu() {
  if (UIManager::Obj) UIManager::Obj->ShowMenuPage();
}

void UpgradePage::on_late_frame() {
  if (Target && Cam) Cam->look_at(Target->position());
}

void ChosenBike::describe(Reflection<ChosenBike>& r) { r.field("bikes", &ChosenBike::bikes); }

void ChosenBike::on_frame() {
  const int stored = settings::get_int(_DataManager::_currentCarNoPrefKey);
  const int chosen = has_index(bikes, stored) ? stored : 0;
  // shown_ starts at -1, which no choice equals, so the first frame sets the row; later frames
  // touch it only when the choice changes.
  if (std::exchange(shown_, chosen) != chosen) show_only(bikes, chosen);
}

}  // namespace game
