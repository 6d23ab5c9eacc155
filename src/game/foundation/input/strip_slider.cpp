/*
 * Moves a strip by the pointer's sideways travel, frame by frame. While pressed, the pixels
 * travelled set the offset; after the release the offset shrinks by 5% a frame, which makes the
 * glide. Each frame applies twice the offset and then pulls the strip back if it lies past an end.
 */
#include "game/foundation/input/strip_slider.hpp"

#include "game/foundation/sound/sound_manager.hpp"

namespace game {
namespace {

constexpr float offset_per_pixel = 0.0053f;
constexpr float glide_decay = 0.95f;  // a frame
constexpr float return_rate = 10;     // a second
constexpr int release_clip = 0;

}  // namespace

static const Register<SliderControllerNew> registered;

void SliderControllerNew::describe(Reflection<SliderControllerNew>& r) {
  r.field("Slider", &SliderControllerNew::Slider).field("maxRight", &SliderControllerNew::maxRight);
}

void SliderControllerNew::on_start() {
  Mee = this;
  orignalPos = object().local_position();
}

void SliderControllerNew::on_frame() {
  if (!isReady) return;
  follow_pointer();
  float x = Slider->position().x + 2 * offset;
  const float pull = return_rate * game_time::delta();
  // The end is soft: at 60 frames a second the pull is 10 / 60, so a sixth of the excess goes in
  // each frame.
  if (const auto right = static_cast<float>(maxRight); x >= right) x = lerp(x, right, pull);
  if (x <= maxLeft) x = lerp(x, maxLeft, pull);
  Slider->set_position(Axis::x, x);
}

void SliderControllerNew::follow_pointer() {
  const float x = input::pointer().x;
  if (input::pointer_pressed()) {
    onpress = true;
    // Without this the first frame of a drag would jump by the distance from the previous press.
    initx = x;
  }
  if (input::pointer_released()) {
    onpress = false;
    if (SoundManager::obj) SoundManager::obj->PlaySource1Clip(release_clip, 0);
  }
  // The exchange returns the last x while storing the new one: from 300 to 310 gives 10, an offset
  // of 0.053 and a move of 0.106.
  if (onpress) ydiff = x - std::exchange(initx, x);
  offset = onpress ? ydiff * offset_per_pixel : offset * glide_decay;
}

void SliderControllerNew::on_disable() {
  if (Slider) Slider->set_local_position(orignalPos);
  // A press cut short by disabling must not go on as a drag once the object is enabled again.
  onpress = false;
}

}  // namespace game
