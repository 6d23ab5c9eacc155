/*
 * Lets the player past a failed level for coins, or unlocks bikes for a share. A skip is tested
 * against the ridden level and then charged; success leads on to the next level, and a lack of
 * coins leads to the store. The share rewrites the stored bike locks instead and then has the
 * garage, if there is one, take note. Both popups get their entrance and their return to normal
 * speed from UnlockPopup.
 */
#include "game/services/popups/unlock_popups.hpp"

#include "game/foundation/flow/loading_screen.hpp"
#include "game/foundation/storage/player_prefs.hpp"
#include "game/garage/coin_wallet.hpp"
#include "game/garage/hub/garage_controller.hpp"
#include "game/level_play/legacy/fail_panel.hpp"
#include "game/level_play/ride/end_panels.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/level_page.hpp"
#include "game/menus/hub/level_strip.hpp"
#include "game/menus/hub/world_page.hpp"
#include "game/services/daily/daily_challenge.hpp"

namespace game {

static const Register<SkipLevel_QX, SkipOffer, oneTimeShare> registered;

void UnlockPopup::on_enable() {
  game_time::set_scale(1);
  // The first group slides in from an x offset of -val and lands after 0.5 s, just as the second
  // group starts to grow, its members 0.2 s apart.
  slide_in(objectsType1, Axis::x, -val, {.time = 0.5f});
  grow_in(objectsType2, {.time = 1, .delay = 0.5f, .stagger = 0.2f});
}

void UnlockPopup::Close() {
  Page::Close();
  game_time::set_scale(1);
}

void SkipLevel_QX::describe(Reflection<SkipLevel_QX>& r) {
  using Self = SkipLevel_QX;
  r.base<Page>().field("levelCompRef", &Self::levelCompRef).field("_levelFailRef", &Self::_levelFailRef);
  r.field("gameControllerRef", &Self::gameControllerRef).field("storeRef", &Self::storeRef);
  r.field("coinsHave", &Self::coinsHave).field("price_label", &Self::price_label);
  r.action("SkipLevel", &Self::SkipLevel).action("GoHome", &Self::GoHome);
}

bool SkipLevel_QX::would_unlock() {
  const int world = SelectWorld_QX::selectedWorld, level = LevelSelection_Korvane::SelectedLevel;
  const int total = levels_in(world);
  // With 4 of 10 levels unlocked only level 4 passes: level 3 has its successor already. Level 10
  // of 10 fails because nothing follows it.
  return !DailyChallangePage_QX::isDailyChalLevelPlaying && level < total && level == unlocked_levels(world, total);
}

void SkipLevel_QX::Open() {
  Page::Open();
  log::debug("open the store...");
  coinsHave->text = to_text(StoreManager::GET_COINS());
  price_label->text = to_text(coinsToSpend);
}

void SkipLevel_QX::Close() {
  UnlockPopup::Close();
  _levelFailRef->object().show();
}

void SkipLevel_QX::SkipLevel() {
  // Tested before the charge, so that no coins are taken when a skip would unlock nothing.
  if (!would_unlock()) return;
  StoreManager::CHECK_AND_DEDUCTCOINS(coinsToSpend) ? SkipSuccess() : storeRef->Open();
}

void SkipLevel_QX::SkipSuccess() {
  Close();
  GameController::UnlockNextLevel();
  levelCompRef->NextLevel();
}

void SkipLevel_QX::GoHome() { loading::LoadTheLevel("MENU_KORVANE"); }

void oneTimeShare::describe(Reflection<oneTimeShare>& r) {
  r.base<Page>().action("ShareAndUnlock", &oneTimeShare::ShareAndUnlock);
}

// It unlocks the stored bikes whatever category the garage shows, and also before the garage has been opened.
void oneTimeShare::ShareAndUnlock() {
  std::vector<int> locks = catalogue::stored_locks(PlayerPrefManager::bikesUnlocked);
  // The last entry keeps its stored lock. The array must hold at least item_count - 1 entries.
  std::fill_n(locks.begin(), catalogue::item_count - 1, 0);
  PlayerPrefManager::setIntArrayVal(PlayerPrefManager::bikesUnlocked, locks);
  if (UpgradeController_QX::mee) UpgradeController_QX::mee->getLocksStatus();
  Close();
}

}  // namespace game
