/*
 * Turns key presses into taps on a button or touches on the screen, and keeps an object pointed at
 * a target.
 */
#include "game/wiring/key_on_button.hpp"

namespace game {

static const Register<KeyOnButton, KeyAsFinger, AimAt> registered;

void KeyOnButton::on_frame() {
  if (!input::key_pressed(key)) return;
  auto& button = object().require<Button>();
  // The key works only where a finger would: a control lying over the button's centre blocks it.
  if (!button.interactable || ui::control_at(object().require<Widget>().screen_rect().centre()) != &button) return;
  button.touch_began({});
  button.touch_ended(true);
}

// Well above the fingers of a hand, so that a key never takes over a real touch.
int KeyAsFinger::finger() const { return 100 + static_cast<int>(key); }

void KeyAsFinger::on_frame() {
  if (input::key_pressed(key) && !is_down_) {
    is_down_ = true;
    input::feed::press_touch(finger(), object().require<ScreenTexture>().screen_rect().centre());
  } else if (is_down_ && !input::key_held(key)) {
    // Letting go of the key and being disabled share one release, so a touch is not left down when
    // this is switched off mid-press.
    on_disable();
  }
}

void KeyAsFinger::on_disable() {
  if (std::exchange(is_down_, false)) input::feed::release(finger());
}

void AimAt::on_late_frame() {
  if (!target || !object().holder()) return;
  const Vec3 to_target = object().holder()->to_local(target->position()) - object().local_position();
  // Only the z angle changes. It is worked out in the holder's space, since the local angles are
  // relative to the holder.
  object().set_local_euler({Vec2{object().local_euler()}, angle_of(Vec2{to_target})});
}

}  // namespace game
