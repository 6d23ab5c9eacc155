#pragma once

#include "game/prelude.hpp"

namespace game {

/// A spell of slow motion that does not outlast whoever began it.
class SlowMotion {
 public:
  explicit SlowMotion(float scale) : scale_(scale) {}

  void begin() {
    game_time::set_scale(scale_);
    is_running_ = true;
  }
  void end() {
    game_time::set_scale(1);
    is_running_ = false;
  }
  /// For an owner that goes away. A pause that has come in between stays.
  void abandon() {
    if (std::exchange(is_running_, false) && game_time::scale() == scale_) end();
  }

 private:
  float scale_;
  bool is_running_ = false;
};

}  // namespace game
