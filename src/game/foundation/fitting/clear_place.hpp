#pragma once

#include "game/prelude.hpp"

namespace game {

/// Lays a passing notice, its object, on the first of `places` where it hides no button, text or picture of the
/// screens beneath, or else where it hides the least. While it shows it moves on when something comes to lie under
/// it, as when the player opens another page.
class ClearPlace final : public Behaviour {
 public:
  /// Empty siblings of the object, each at a place to try, in order. Their size is the object's.
  std::vector<Ref<Object>> places;

  static void describe(Reflection<ClearPlace>& r) { r.field("places", &ClearPlace::places); }

  /// The place taken, counted from 0; -1 before the object has shown.
  int taken() const { return taken_; }

 private:
  void on_enable() override;
  void on_disable() override { taken_ = -1; }
  void on_frame() override { settle(); }
  void settle();
  void take(int place);

  int taken_ = -1;
};

}  // namespace game
