#pragma once

#include "game/prelude.hpp"

namespace game {

class LevelButtonsCreator_QX;

/// Moves the level strip by whole tiles: for arrow buttons, the arrow keys, the wheel and a click on a tile.
class StripStepper final : public Behaviour {
 public:
  Ref<LevelButtonsCreator_QX> strip;
  Ref<Camera> camera;  ///< the one that shows the strip

  static void describe(Reflection<StripStepper>& r);
  void step(int tiles);

 private:
  void on_frame() override;
  void on_disable() override;
  void follow_pointer();
  void go_to(int index);
  /// The tile at that world x.
  int index_at(float x) const;

  int heading_for_ = 0;
  std::optional<Vec2> pressed_at_;
};

}  // namespace game
