/*
 * Registers the level event manager and the scene-outliving behaviour with the engine.
 */
#include "game/foundation/flow/singletons.hpp"

namespace game {

static const Register<_EventManager, DontDestroy> registered;

}  // namespace game
