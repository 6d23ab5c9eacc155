#pragma once

#include "engine/core/math.hpp"

namespace engine {

/// A place in a rectangle, row by row from the bottom.
enum class Anchor { bottom_left, bottom, bottom_right, left, centre, right, top_left, top, top_right };

/// As fractions of the width and height, from the bottom left.
inline Vec2 fraction_of(Anchor anchor) {
  const int index = static_cast<int>(anchor);
  return Vec2{index % 3, index / 3} / 2.f;
}

}  // namespace engine
