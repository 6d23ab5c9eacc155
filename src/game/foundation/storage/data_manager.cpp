/*
 * Keeps one shared instance and reads and writes the coins and the shown bonuses directly in the
 * settings.
 */
#include "game/foundation/storage/data_manager.hpp"

#include "game/foundation/flow/singletons.hpp"

namespace game {
namespace {

// Gives each bonus a key of its own: id 3 becomes "BONUS_3".
std::string bonus_key(int id) { return fmt::format("{}{}", _DataManager::BONUS, id); }

}  // namespace

static const Register<_DataManager> registered;

void _DataManager::on_create() { keep_first_instance(Instance, *this); }

void _DataManager::add_coins(int amount) {
  settings::set_int(COINS_PREFS, saturating_add(settings::get_int(COINS_PREFS), amount));
}

void _DataManager::SET_BONUS_SHOWN(int bonusId) { settings::set_int(bonus_key(bonusId), 1); }

bool _DataManager::IS_BONUS_SHOWN(int bonusId) const { return settings::get_int(bonus_key(bonusId)) != 0; }

}  // namespace game
