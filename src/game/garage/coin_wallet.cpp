/*
 * Keeps the coin count in the stored settings: reading it first seeds a wallet that was never
 * stored, and a purchase writes the lowered count back.
 */
#include "game/garage/coin_wallet.hpp"

namespace game {
namespace {

constexpr int starting_coins = 50;

}  // namespace

static const Register<UpdateMyCoins> registered;

void StoreManager::init() {
  if (!settings::has(KEY_COINS)) SET_COINS(starting_coins);
}

int StoreManager::GET_COINS() {
  init();
  return settings::get_int(KEY_COINS);
}

bool StoreManager::CHECK_AND_DEDUCTCOINS(int coins) {
  const int wallet = GET_COINS();
  // A price equal to the wallet passes and leaves 0 coins.
  if (wallet < coins) return false;
  SET_COINS(wallet - coins);
  return true;
}

void UpdateMyCoins::describe(Reflection<UpdateMyCoins>& r) {
  r.field("CoinsTxt", &UpdateMyCoins::CoinsTxt).action("UpdateCoins", &UpdateMyCoins::UpdateCoins);
}

void UpdateMyCoins::UpdateCoins() {
  if (CoinsTxt) CoinsTxt->text = to_text(StoreManager::GET_COINS());
}

}  // namespace game
