#pragma once

#include "game/prelude.hpp"

namespace game {

/// The truck screens' music and effects, through two mixer levels: "MusicVol" and "SoundVol", in decibels. Every
/// source of the scene plays through the sound level, and the player adds its own two channels at its start.
class SoundManagers final : public Behaviour {
 public:
  static constexpr std::string_view music_level = "MusicVol", sound_level = "SoundVol";
  /// The mixer's levels for on and off.
  static constexpr float level_on = 10, level_off = -80;
  static constexpr float switched_on_above = 0.1f;

  /// The first live player; a destroyed one is replaced by the next scene's.
  static inline Ref<SoundManagers> instance;

  Asset<Sound> TruckSelectionSound, LevelSelectionSound, GameStartSound, ClickSound, PopupSound, FailedSound,
      SuccessSound, TimeWarn, Bubbles, LightEffect, deadScream;
  bool isMainMenu = false;
  Asset<Sound> GameMusic, MenuMusic;
  Ref<AudioSource> MusicAudiosource, SoundsAudiosource;

  static void describe(Reflection<SoundManagers>& r);

  /// Whether a level, a slider's share or a stored switch is on: above a tenth.
  static bool is_on(float value) { return value > switched_on_above; }
  /// What a switch stores: 1 on, 0 off.
  static float switch_of(float value) { return is_on(value) ? 1.f : 0.f; }
  /// The mixer level of a stored switch: 1 is on, 0 off.
  static float level_of(float stored_switch);
  /// Both leave the stored switch of the other alone.
  void SetMusic(float Value);
  void SetSound(float Value);
  void CheckScene();
  void SetAllAudiosources();
  void OkDone();
  void ChangeQuality(bool /*isNext*/) {}

  /// The click of the live player, when there is one.
  static void click() {
    if (instance) instance->PlayClickSound();
  }
  void PlayLevelSelectionSound() { play(LevelSelectionSound); }
  void TimeWarningSound() { play(TimeWarn); }
  void PlayStartGame() { play(GameStartSound); }
  void PlayTruckSelectionSound() { play(TruckSelectionSound); }
  void PlayClickSound() { play(ClickSound); }
  void PlayPopupSound() { play(PopupSound); }
  void PlaySuccess() { play(SuccessSound); }
  void PlayFail() { play(FailedSound); }
  void sluggerEffect() { play(Bubbles); }
  void bloomEffect() { play(LightEffect); }
  void Screaming() { play(deadScream); }

 private:
  void on_create() override;
  void on_start() override;
  void play(const Asset<Sound>& clip) const;
  void loop_music(const Asset<Sound>& clip) const;
};

/// One source for the clicks and jingles of the truck screens' menus.
class _SoundManager final : public Behaviour {
 public:
  static inline Ref<_SoundManager> Instance;

  Ref<AudioSource> _audioSource;
  Asset<Sound> _levelCompleteSound, _levelFailSound;
  std::vector<Asset<Sound>> _gameplaySounds;
  Asset<Sound> _buttonClickSound, _PannelClickSound, _toonToonSound, _GoSound, _objectiveAchieved;

  static void describe(Reflection<_SoundManager>& r);

  /// The button click of the live player, when there is one.
  static void click() {
    if (Instance) Instance->Play_ButtonClick_Sound();
  }
  void Play_ButtonClick_Sound() { play_once(_buttonClickSound); }
  void Objective_Achieved() { play_once(_objectiveAchieved); }
  void ToonToon() { play_once(_toonToonSound); }
  void PannelSound() { play_once(_PannelClickSound); }
  void GoZooom() { play_once(_GoSound); }
  void Play_LevelComplete_Sound() { play_alone(_levelCompleteSound); }
  void Play_LevelFailed_Sound() { play_alone(_levelFailSound); }
  /// Any clip but the last of the list; the first when there are fewer than three, and nothing when there are none.
  void Play_Gameplay_Sound();
  void Pause_Resume_GameplaySounds(bool isPaused);

 private:
  void on_create() override;
  void play_once(const Asset<Sound>& clip) const;
  void play_alone(const Asset<Sound>& clip) const;
};

}  // namespace game
