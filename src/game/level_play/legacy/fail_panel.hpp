#pragma once

#include "game/prelude.hpp"

namespace game {

/// Marks the object of a fail panel.
class Levelfail final : public Behaviour {};

}  // namespace game
