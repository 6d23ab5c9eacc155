#pragma once

#include "game/prelude.hpp"

namespace game {

/// Drags `Slider` along x from a press anywhere; it glides on after the release and eases back past either end.
/// Put it on an unmoving object at the strip's resting place.
class SliderControllerNew final : public Behaviour {
 public:
  static inline Ref<SliderControllerNew> Mee;

  Vec3 orignalPos;
  /// It ignores the pointer until the strip's builder sets this.
  bool isReady = false;
  Ref<Object> Slider;
  float ydiff = 0;   ///< pixels along x since the last frame
  float initx = 0;   ///< the pointer's x in the last frame
  float offset = 0;  ///< half the glide of a frame
  bool onpress = false;
  int maxRight = 0;
  float maxLeft = 0;

  static void describe(Reflection<SliderControllerNew>& r);

 private:
  void on_start() override;
  void on_frame() override;
  void on_disable() override;
  void follow_pointer();
};

}  // namespace game
