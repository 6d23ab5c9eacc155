#pragma once

#include "support/game_test.hpp"

namespace game {

/// Tests of the shipped hub scene.
class HubTest : public GameTest {
 protected:
  void enter_hub() { enter("MENU_KORVANE"); }
  static bool shows(std::string_view name) { return object(name).is_active(); }
  static std::string text_of(std::string_view name) { return the<Text>(name).text; }

  /// Presses at `from`, then moves `pixels` to the right within one frame, and keeps holding.
  void press_and_pull(Vec2 from, float pixels) {
    input::feed::press(0, from);
    frames();
    input::feed::move(0, from + Vec2{pixels, 0});
    frames();
  }
};

}  // namespace game
