#include "game/wiring/button_sound.hpp"

#include "game/foundation/sound/sound_manager.hpp"

namespace game {

static const Register<ButtonSound> registered;

void ButtonSound::click(Button& button) {
  // Buttons that act while they are held, as the ride's do, stay quiet.
  if (!SoundManager::ismutesound && button.press.empty()) object().require<AudioSource>().play();
}

}  // namespace game
