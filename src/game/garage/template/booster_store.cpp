/*
 * Copies the boosters set on the store page into the shared _DataManager and handles the page's
 * back button. The copy is made at the start and on each call of Update_Values, so a field changed
 * later needs another call to reach the manager.
 */
#include "game/garage/template/booster_store.hpp"

#include "game/foundation/storage/data_manager.hpp"
#include "game/foundation/template/sound_players.hpp"
#include "game/menus/template/main_menus.hpp"

namespace game {

static const Register<Store_Item, Store_ViewPresenter> registered;

void Store_Item::describe(Reflection<Store_Item>& r) {
  r.field("_type", &Store_Item::_type).field("price", &Store_Item::price);
}

void Store_ViewPresenter::describe(Reflection<Store_ViewPresenter>& r) {
  using S = Store_ViewPresenter;
  r.field("_healthMultiplier", &S::_healthMultiplier).field("_speedMultiplier", &S::_speedMultiplier);
  r.field("_enemyDamageMultiplier", &S::_enemyDamageMultiplier);
  r.field("_useShieldBooster", &S::_useShieldBooster).field("_useTimerBooster", &S::_useTimerBooster);
  r.action("Update_Values", &S::Update_Values).action("BuyBooster", &S::BuyBooster);
  r.action("On_Back_Pressed", &S::On_Back_Pressed);
}

void Store_ViewPresenter::Update_Values() {
  // With no manager the values stay on this page; the copy is not put off until one appears.
  if (!_DataManager::Instance) return;
  _DataManager& data = *_DataManager::Instance;
  data.Health_Multiplier = _healthMultiplier;
  data.Speed_Multiplier = _speedMultiplier;
  data.EnemyDamage_Multiplier = _enemyDamageMultiplier;
  data.UseShieldBooster = _useShieldBooster;
  data.UseTimeBooster = _useTimerBooster;
}

void Store_ViewPresenter::BuyBooster(Ref<Object> /*obj*/) { _SoundManager::click(); }

void Store_ViewPresenter::On_Back_Pressed() {
  _SoundManager::click();
  // The name is taken before back_from runs, so the log tells which menu was on top at the press.
  // It stays empty without a manager, with an empty stack or with a null top entry.
  std::string top;
  if (MenuManager::Instance && !MenuManager::Instance->_menuStack.empty() && MenuManager::Instance->_menuStack.back()) {
    top = MenuManager::Instance->_menuStack.back()->name();
  }
  log::debug("OnBack pressed: {}", top);
  if (MenuManager::Instance) MenuManager::Instance->back_from(object());
}

}  // namespace game
