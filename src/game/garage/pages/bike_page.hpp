#pragma once

#include "game/foundation/flow/page_entrance.hpp"

namespace game {

/// The page screens' bike page: it steps through the bikes of its 3D set, sells the locked ones for coins of the
/// wallet, and rides an owned one. Each bike's "Unlock" or "Lock" is stored under its key of `StoreManager`.
class UpgradePage final : public Behaviour {
 public:
  static inline Ref<UpgradePage> obj;
  static constexpr std::string_view owned = "Unlock", locked = "Lock";

  Group AllUpgrades;  ///< bike n at n - 1; at most as many as the wallet has keys
  /// What a bike that has no key yet starts as: only the first is owned.
  std::vector<std::string> UpgradeLocks = [] {
    std::vector<std::string> locks(15, std::string{locked});
    locks.front() = owned;
    return locks;
  }();
  Ref<Text> PlayText;  ///< the price; its parent is the lock tag
  int Index = 0;       ///< of the bike on show, from 0
  Ref<Object> NextBtn, PreBtn, UpgradeSet, Cam;
  Ref<Object> Target;  ///< what `Cam` keeps looking at, if set
  /// Shown when the wallet cannot pay for the bike on show, so that a tap on the price is never met with silence.
  Ref<Object> short_of_coins;

  static void describe(Reflection<UpgradePage>& r);

  void Open();
  void Close();
  void Next();
  void Prev();
  /// Rides the bike on show when it is owned, and else buys it if the wallet holds enough, or says that it does not.
  void ShowLevelSelection();
  void ShowMenu();
  void AssignLocks();

 private:
  void on_start() override { obj = this; }
  void on_enable() override { AssignLocks(); }
  void on_late_frame() override;

  int bike_count() const;
  bool is_owned(int index) const;
  /// Shows the bike at `Index` and its neighbour at `beside`, and puts it on the preview.
  void show_bike(int beside);
};

/// The bike before the Stunt Tour's menu: of `bikes`, the one that its rides take, as stored ("CurrentCarNo", from 0;
/// the first for a number that names none). It follows a choice made on the bike page while the menu lives.
class ChosenBike final : public Behaviour {
 public:
  Group bikes;

  static void describe(Reflection<ChosenBike>& r);

 private:
  void on_frame() override;

  int shown_ = -1;
};

}  // namespace game
