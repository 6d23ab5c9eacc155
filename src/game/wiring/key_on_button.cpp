#include "game/wiring/key_on_button.hpp"

namespace game {

static const Register<KeyOnButton> registered;

void KeyOnButton::on_frame() {
  if (!input::key_pressed(key)) return;
  auto& button = object().require<Button>();
  if (!button.interactable || ui::control_at(object().require<Widget>().screen_rect().centre()) != &button) return;
  button.touch_began({});
  button.touch_ended(true);
}

}  // namespace game
