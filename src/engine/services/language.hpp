#pragma once

#include <string>

/// The player's choice of language. The game's texts exist in English only, so it is recorded and nothing more.
namespace engine::language {

inline std::string current = "English";

}  // namespace engine::language
