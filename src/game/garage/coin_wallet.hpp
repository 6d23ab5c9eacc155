#pragma once

#include "game/prelude.hpp"

namespace game {

/// The coin wallet, with the page screens' keys and prices. It lives in the stored settings alone.
class StoreManager {
 public:
  static constexpr std::string_view KEY_COINS = "STORECOINS";
  static constexpr std::string_view LEVELS_UNLOCK = "LEVELSUNLOCK";
  static constexpr std::string_view ISPLAYING_SOUND = "IsPlayingSound";
  static constexpr std::string_view isMute = "SoundStatus";
  static constexpr std::array<int, 15> BikeCost{0,     5000,   10000,   15000,   25000,   35000,   45000,  60000,
                                                75000, 850000, 1000000, 1150000, 1250000, 1350000, 1500000};
  static constexpr std::array<int, 5> StorePack{5000, 12500, 35000, 65000, 110500};
  static constexpr std::array<std::string_view, 15> BikeUnlock{"Bike1",  "Bike2",  "Bike3",  "Bike4",  "Bike5",
                                                               "Bike6",  "Bike7",  "Bike8",  "Bike9",  "Bike10",
                                                               "Bike11", "Bike12", "Bike13", "Bike14", "Bike15"};

  /// Gives a new player the starting coins.
  static void init();
  static int GET_COINS();
  static void SET_COINS(int coins) { settings::set_int(KEY_COINS, coins); }
  static void ADDCOINS(int coins) { SET_COINS(saturating_add(GET_COINS(), coins)); }
  /// Pays when the wallet holds enough, and answers whether it did.
  static bool CHECK_AND_DEDUCTCOINS(int coins);
};

/// Shows the wallet as it was at its start or its latest refresh.
class UpdateMyCoins final : public Behaviour {
 public:
  static inline Ref<UpdateMyCoins> Obj;

  Ref<Text> CoinsTxt;

  static void describe(Reflection<UpdateMyCoins>& r);
  void UpdateCoins();

 private:
  void on_create() override { Obj = this; }
  void on_start() override { UpdateCoins(); }
};

}  // namespace game
