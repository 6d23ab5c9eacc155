#include "game/foundation/sound/mute_buttons.hpp"

#include "game/foundation/sound/sound_manager.hpp"

namespace game {

static const Register<MuteMusic, MuteSounds> registered;

void MuteMusic::updateMusicStatus() {
  // A pause board that closes while the music is muted leaves the listener silent; nothing else would mend that.
  if (std::exchange(was_muted_, IsMute) && !IsMute) audio::set_listener_volume(1);
  if (SoundManager::obj) IsMute ? SoundManager::obj->DisableMusic() : SoundManager::obj->EnableMusic();
  audio::set_level(std::string{music_group}, IsMute ? -80.f : 0.f);
  show_status();
}

void MuteSounds::updateSoundsStatus() {
  if (SoundManager::obj) IsMute ? SoundManager::obj->DisableSounds() : SoundManager::obj->EnableSounds();
  show_status();
}

}  // namespace game
