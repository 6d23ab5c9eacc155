#pragma once

#include "game/prelude.hpp"

namespace game {

enum class StoreItemType { Health_Booster, Speed_Booster, EnemyDamage_Booster, Shield, Freez_Timer };

/// One offer of the booster store.
class Store_Item final : public Behaviour {
 public:
  StoreItemType _type = StoreItemType::Health_Booster;
  int price = 0;

  static void describe(Reflection<Store_Item>& r);
};

/// The truck menu's booster store.
class Store_ViewPresenter final : public Behaviour {
 public:
  int _healthMultiplier = 0, _speedMultiplier = 0, _enemyDamageMultiplier = 0;
  bool _useShieldBooster = false, _useTimerBooster = false;

  static void describe(Reflection<Store_ViewPresenter>& r);

  void Update_Values();
  /// Only clicks: no offer is sold yet.
  void BuyBooster(Ref<Object> obj);
  void On_Back_Pressed();

 private:
  void on_start() override { Update_Values(); }
};

}  // namespace game
