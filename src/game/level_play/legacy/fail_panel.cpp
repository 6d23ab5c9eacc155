#include "game/level_play/legacy/fail_panel.hpp"

namespace game {

static const Register<Levelfail> registered;

}  // namespace game
