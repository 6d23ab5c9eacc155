#pragma once

#include "game/prelude.hpp"

namespace game {

/// One of the test bike's touch zones, which the bike finds by their names under the fingers. It keeps to its place
/// in the view of its camera whatever the window's shape, darkens while a finger is on it, and lets a key hold a
/// finger on it, so that the arrow keys ride the bike too.
class TouchZone final : public Behaviour {
 public:
  Ref<Camera> view;
  Vec2 anchor;  ///< shares of the screen from its bottom left
  Vec2 offset;  ///< from there, in world units in the camera's plane
  Key key = Key::up;

  static void describe(Reflection<TouchZone>& r);

 private:
  void on_start() override { place(); }
  void on_frame() override;
  void on_disable() override;
  void place();
  bool is_touched() const;
  int finger() const;

  bool is_held_ = false;
};

}  // namespace game
