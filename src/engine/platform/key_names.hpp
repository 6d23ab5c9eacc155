#pragma once

#include <optional>
#include <string>

#include "engine/input/input.hpp"

namespace engine {

/// Nothing for a key that the game has no use for.
std::optional<Key> key_of(int sdl_keycode);
/// By SDL's name for it: "Up", "Escape", "S". Throws when no key has that name.
std::optional<Key> key_named(const std::string& name);

}  // namespace engine
