/*
 * Plays a scene's music and effects through sources that the scene supplies. Two static flags, one
 * for music and one for effects, decide whether anything may start: play_music and play_effect
 * test them before they touch a source. Muting sets a flag and switches the sources off as well.
 * Since the flags outlive the object, a manager created in the next scene obeys them from its
 * start.
 */
#include "game/foundation/sound/sound_manager.hpp"

#include "game/foundation/storage/player_prefs.hpp"

namespace game {
namespace {

// Empty slots are passed over, so a scene may leave sources unset.
void switch_sources(const std::vector<Ref<AudioSource>>& sources, bool on) {
  for (const Ref<AudioSource>& source : sources) {
    if (!source) continue;
    source->set_enabled(on);
    source->mute = !on;
  }
}

}  // namespace

static const Register<SoundManager> registered;

void SoundManager::describe(Reflection<SoundManager>& r) {
  using S = SoundManager;
  r.field("MUSICSOURCE", &S::MUSICSOURCE).field("bg_music_clip", &S::bg_music_clip);
  r.field("SORUCE1", &S::SORUCE1).field("source1clips", &S::source1clips);
  r.field("SOURCE2", &S::SOURCE2).field("source2clips", &S::source2clips);
  r.field("SOURCE3", &S::SOURCE3).field("source3clips", &S::source3clips);
  r.field("SOURCE4", &S::SOURCE4).field("source4clips", &S::source4clips);
  r.field("PlayMusicDefault", &S::PlayMusicDefault).field("PlayMusicLoop", &S::PlayMusicLoop);
  r.field("bgMusicDelay", &S::bgMusicDelay);
  r.action("StopBgM", &S::StopBgM).action("stopBikeSound", &S::stopBikeSound);
  r.action("pause_ride", &S::pause_ride).action("resume_ride", &S::resume_ride);
}

// Neither call changes a mute flag, so resume_ride can still tell what was muted before the pause.
void SoundManager::pause_ride() {
  StopBgM();
  stopBikeSound();
}

void SoundManager::resume_ride() {
  if (!ismutemusic) EnableMusic();
  if (!ismutesound) EnableSounds();
  playBikeSound(engine_loop, 0, true);
}

void SoundManager::on_create() {
  obj = this;
  log::debug(" ismutemusic{} musicStats{}", to_text(ismutemusic),
             PlayerPrefManager::getIntVal(PlayerPrefManager::musicKEY, 1));
  if (PlayMusicDefault) PlayBgM(PlayMusicLoop, bgMusicDelay);
}

// The index picks both the source and its clip: music 1 plays clip 1 on source 1.
void SoundManager::play_music(int index, bool loop, float delay) {
  const Ref<AudioSource> source = entry(MUSICSOURCE, index);
  if (ismutemusic || !source) return;
  source->clip = entry(bg_music_clip, index);
  source->loop = loop;
  source->play_after(delay);
}

void SoundManager::StopBgM() {
  if (const Ref<AudioSource> source = entry(MUSICSOURCE, 0); source && !ismutemusic) source->stop();
}

void SoundManager::EnableMusic() {
  switch_sources(MUSICSOURCE, true);
  // Must be cleared before PlayBgM, which starts nothing while the flag is set.
  ismutemusic = false;
  PlayBgM(true, 0);
  log::debug("EnableMusic");
}

void SoundManager::DisableMusic() {
  log::debug("DisableMusic");
  ismutemusic = true;
  switch_sources(MUSICSOURCE, false);
}

void SoundManager::switch_effects(bool on) {
  ismutesound = !on;
  switch_sources({SORUCE1, SOURCE2, SOURCE3, SOURCE4}, on);
}

// Returns true only if the clip was started, which lets playBikeSound leave the loop setting alone
// after a refusal.
bool SoundManager::play_effect(const Ref<AudioSource>& source, const Clips& clips, int index, float delay) {
  if (ismutesound || !source || !has_index(clips, index)) return false;
  source->clip = clips[index];
  source->play_after(delay);
  return true;
}

void SoundManager::stop_effect(const Ref<AudioSource>& source) {
  if (!ismutesound && source) source->stop();
}

// A clip already playing is left to finish, whereas playBikeSound replaces it.
void SoundManager::PlaySource4Clip(int clipindex, float delayy) {
  if (SOURCE4 && !SOURCE4->is_playing()) play_effect(SOURCE4, source4clips, clipindex, delayy);
}

void SoundManager::playBikeSound(int clipindex, float _delay, bool isloop) {
  if (play_effect(SOURCE4, source4clips, clipindex, _delay)) SOURCE4->loop = isloop;
}

void SoundManager::setPitch(float _pitch) {
  if (SOURCE4) SOURCE4->pitch = _pitch;
}

}  // namespace game
