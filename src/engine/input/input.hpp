#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace engine {

// clang-format off
/// Escape is also the back key.
enum class Key {
  up, down, left, right, escape, space, enter, backspace, tab, left_ctrl, right_ctrl, left_shift, right_shift,
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
};
// clang-format on

/// A finger, or the mouse while its button is down. Screen positions are pixels from the bottom left.
struct Touch {
  enum class Phase { began, moved, stationary, ended };

  int finger = 0;
  Phase phase = Phase::began;
  Vec2 position;
  Vec2 delta;
};

namespace input {

bool key_held(Key key);
/// Went down in this frame.
bool key_pressed(Key key);
bool key_released(Key key);
/// The text typed in this frame.
const std::string& typed();

/// In the order they began. A touch is listed for one more frame, as ended, after it lifts.
std::span<const Touch> touches();

// The pointer is the mouse or the first finger down. It keeps its place after a release.
Vec2 pointer();
bool pointer_held();
bool pointer_pressed();
bool pointer_released();
/// Notches that the mouse wheel has turned in this frame; away from the player is positive.
float wheel();

/// What a window, a script or a behaviour reports. It is seen from the next frame on, in order; a press and its
/// release are never seen in the same frame.
namespace feed {

void key(Key key, bool down);
void text(std::string_view text);
void press(int finger, Vec2 position);
/// A finger that is only a touch and never the pointer, as when a key holds a screen button down.
void press_touch(int finger, Vec2 position);
void move(int finger, Vec2 position);
void release(int finger);
void hover(Vec2 position);
void wheel(float notches);
/// Lifts every key and finger, as when the window loses the focus.
void release_all();

}  // namespace feed

void begin_frame();
/// No key or finger down and nothing waiting to be reported, as at the program's start.
void reset();

}  // namespace input
}  // namespace engine
