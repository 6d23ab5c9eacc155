/*
 * Holds the one function that delivers the screen's pixels, and cuts rectangles out of what it
 * returns.
 */
#include "engine/render/screen_capture.hpp"

namespace engine::screen_capture {
namespace {

// Made on first use, so it is ready whenever `set_source` is called.
std::function<Pixels()>& source() {
  static std::function<Pixels()> held;
  return held;
}

}  // namespace

void set_source(std::function<Pixels()> new_source) { source() = std::move(new_source); }

std::optional<Pixels> read(const Rect& rect) {
  if (!source()) return {};
  const Pixels whole = source()();
  const int left = std::max(0, static_cast<int>(rect.x));
  const int bottom = std::max(0, static_cast<int>(rect.y));
  const int right = std::min(whole.size.x, static_cast<int>(rect.x + rect.width));
  const int top = std::min(whole.size.y, static_cast<int>(rect.y + rect.height));
  // A rectangle that misses the picture or has no whole pixel gives nothing.
  if (right <= left || top <= bottom) return {};
  Pixels cut{.size = {right - left, top - bottom}};
  cut.values.reserve(static_cast<size_t>(cut.size.x) * cut.size.y);
  // Turns heights from the bottom into rows from the top: in a picture 100 high, bottom 10 and top
  // 30 become rows 70 to 89.
  for (int row = whole.size.y - top; row < whole.size.y - bottom; ++row) {
    for (int column = left; column < right; ++column) cut.values.push_back(whole.at(column, row));
  }
  return cut;
}

}  // namespace engine::screen_capture
