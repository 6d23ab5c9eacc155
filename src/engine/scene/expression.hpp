#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/element.hpp"

namespace engine {

/// Gives a variable's text, or null when there is no such variable.
using Variables = std::function<const std::string*(std::string_view name)>;

/// Replaces each "{name}" by that variable's text and each "{arithmetic}" by its value. Arithmetic has + - * / %,
/// < and >, brackets, and sin, cos, tan (in degrees), abs, floor, sqrt, min, max and rand (0..1 from its seeds).
std::string fill_in(std::string_view text, const Variables& variables, const Origin& origin);

}  // namespace engine
