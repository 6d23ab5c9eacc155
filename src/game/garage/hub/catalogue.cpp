/*
 * Reads a category's locks and fills a short array with 1, so each item has an entry.
 */
#include "game/garage/hub/catalogue.hpp"

#include "game/foundation/storage/player_prefs.hpp"

namespace game::catalogue {

std::vector<int> stored_locks(std::string_view key) {
  std::vector<int> locks = PlayerPrefManager::getIntArrayVal(key, 1, item_count);
  if (count_of(locks) < item_count) locks.resize(item_count, 1);
  return locks;
}

}  // namespace game::catalogue
