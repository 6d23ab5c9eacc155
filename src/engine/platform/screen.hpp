#pragma once

#include "engine/core/math.hpp"

/// What the game knows of its window and asks of it. The window, real or headless, keeps the two in step.
namespace engine::screen {

struct State {
  Size size{1280, 720};  ///< pixels
  bool fullscreen = false;
  bool keep_awake = false;
  bool wants_text_input = false;
  bool quit_requested = false;
  /// 0 is the lowest. From 1 up, edges are smoothed where the machine keeps up.
  int quality = 2;
};

inline State state;

inline int width() { return state.size.x; }
inline int height() { return state.size.y; }
inline Vec2 size() { return Vec2{state.size}; }
inline Rect rect() { return {0, 0, size().x, size().y}; }

inline void set_fullscreen(bool on) { state.fullscreen = on; }
inline void keep_awake() { state.keep_awake = true; }
inline void set_quality(int level) { state.quality = level; }
/// Ends the program after this frame.
inline void quit() { state.quit_requested = true; }

}  // namespace engine::screen
