#pragma once

#include <functional>
#include <optional>

#include "engine/render/picture.hpp"

/// What the game may read back of the picture on the screen. The window that draws says where that picture comes from.
namespace engine::screen_capture {

/// Without a source, as with no window, nothing can be read.
void set_source(std::function<Pixels()> source);
/// That rectangle, in pixels from the bottom left, cut to the picture; rows from the top, as in any `Pixels`.
std::optional<Pixels> read(const Rect& rect);

}  // namespace engine::screen_capture
