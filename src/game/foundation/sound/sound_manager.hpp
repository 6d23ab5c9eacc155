#pragma once

#include "game/prelude.hpp"

namespace game {

/// A scene's music and its four effect sources. A clip index outside its list plays nothing.
class SoundManager final : public Behaviour {
 public:
  using Clips = std::vector<Asset<Sound>>;

  static inline Ref<SoundManager> obj;
  // These last for the run and are never stored.
  static inline bool ismutemusic = false;
  static inline bool ismutesound = false;

  std::vector<Ref<AudioSource>> MUSICSOURCE;
  Ref<AudioSource> SORUCE1;  ///< jingles and clicks
  Ref<AudioSource> SOURCE2;  ///< crashes and zones
  Ref<AudioSource> SOURCE3;  ///< the level's end
  Ref<AudioSource> SOURCE4;  ///< the engine
  Clips bg_music_clip, source1clips, source2clips, source3clips, source4clips;
  bool PlayMusicDefault = true;
  bool PlayMusicLoop = true;
  float bgMusicDelay = 0;

  /// The engine's running loop among the clips of source 4.
  static constexpr int engine_loop = 1;

  static void describe(Reflection<SoundManager>& r);

  void PlayBgM(bool sloop, float _delay) { play_music(0, sloop, _delay); }
  void PlayBgM2(bool sloop, float _delay) { play_music(1, sloop, _delay); }
  void StopBgM();
  /// Also starts the music from its beginning.
  void EnableMusic();
  void DisableMusic();
  void EnableSounds() { switch_effects(true); }
  void DisableSounds() { switch_effects(false); }

  void PlaySource1Clip(int clipindex, float delayy) { play_effect(SORUCE1, source1clips, clipindex, delayy); }
  void PlaySource2Clip(int clipindex, float delayy) { play_effect(SOURCE2, source2clips, clipindex, delayy); }
  void PlaySource3Clip(int clipindex, float delayy, std::string_view /*note*/ = {}) {
    play_effect(SOURCE3, source3clips, clipindex, delayy);
  }
  /// Refused while source 4 plays.
  void PlaySource4Clip(int clipindex, float delayy);
  void playBikeSound(int clipindex, float _delay, bool isloop);
  void setPitch(float _pitch);
  void stopBikeSound() { stop_effect(SOURCE4); }
  /// A ride's pause silences the music and the engine; going on starts them again, unless they are muted.
  void pause_ride();
  void resume_ride();
  void StopSource2() { stop_effect(SOURCE2); }
  bool IsSource2Playing() const { return SOURCE2 && SOURCE2->is_playing(); }

 private:
  void on_create() override;
  void play_music(int index, bool loop, float delay);
  void switch_effects(bool on);
  static bool play_effect(const Ref<AudioSource>& source, const Clips& clips, int index, float delay);
  static void stop_effect(const Ref<AudioSource>& source);
};

}  // namespace game
