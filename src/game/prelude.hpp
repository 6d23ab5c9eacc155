#pragma once

// Every game header starts from here. It is precompiled.

#include <fmt/core.h>

#include <array>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace game {

using namespace engine;

}  // namespace game
