#include "game/garage/legacy/legacy_menu.hpp"

namespace game {

static const Register<Menu> registered;

}  // namespace game
