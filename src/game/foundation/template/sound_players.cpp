/*
 * Plays music and effects for two separate players. SoundManagers routes sources into two mixer
 * levels, restores both from stored switches at its start, and sends its clips to a music source
 * and an effects source that it adds to its own object. _SoundManager leaves the mixer alone and
 * plays everything through the one source found on its object.
 */
#include "game/foundation/template/sound_players.hpp"

#include "game/foundation/storage/data_manager.hpp"

namespace game {
namespace {

constexpr float menu_music_volume = 0.85f, ride_music_volume = 0.4f;

// Reduces a level to a switch before storing: 10 is stored as 1 and -80 as 0. Only on or off
// outlasts the session, not the exact level.
void store_switch(std::string_view key, float level) { settings::set_float(key, SoundManagers::switch_of(level)); }

}  // namespace

static const Register<SoundManagers, _SoundManager> registered;

void SoundManagers::describe(Reflection<SoundManagers>& r) {
  using S = SoundManagers;
  r.field("TruckSelectionSound", &S::TruckSelectionSound).field("LevelSelectionSound", &S::LevelSelectionSound);
  r.field("GameStartSound", &S::GameStartSound).field("ClickSound", &S::ClickSound);
  r.field("PopupSound", &S::PopupSound).field("FailedSound", &S::FailedSound);
  r.field("SuccessSound", &S::SuccessSound).field("TimeWarn", &S::TimeWarn).field("Bubbles", &S::Bubbles);
  r.field("LightEffect", &S::LightEffect).field("deadScream", &S::deadScream);
  r.field("isMainMenu", &S::isMainMenu).field("GameMusic", &S::GameMusic).field("MenuMusic", &S::MenuMusic);
  r.action("SetMusic", &S::SetMusic).action("SetSound", &S::SetSound).action("OkDone", &S::OkDone);
  r.action("PlayLevelSelectionSound", &S::PlayLevelSelectionSound).action("TimeWarningSound", &S::TimeWarningSound);
  r.action("PlayStartGame", &S::PlayStartGame).action("PlayTruckSelectionSound", &S::PlayTruckSelectionSound);
  r.action("PlayClickSound", &S::PlayClickSound).action("PlayPopupSound", &S::PlayPopupSound);
  r.action("PlaySuccess", &S::PlaySuccess).action("PlayFail", &S::PlayFail);
  r.action("sluggerEffect", &S::sluggerEffect).action("bloomEffect", &S::bloomEffect);
  r.action("Screaming", &S::Screaming);
}

// The way back from the stored switch to decibels: 1 gives 10 and 0 gives -80.
float SoundManagers::level_of(float stored_switch) { return is_on(stored_switch) ? level_on : level_off; }

void SoundManagers::on_create() {
  // An instance that is still alive keeps its place, so a second player does not take over the
  // static click.
  if (!instance) instance = this;
}

// A stored 0 is off: it reaches the mixer as silence, not as its own value in decibels.
void SoundManagers::on_start() {
  CheckScene();
  // With nothing stored the default of 1 means on. SetMusic also writes the switch back, which
  // keeps its meaning: 0 becomes -80 and is stored as 0 again.
  SetMusic(level_of(settings::get_float(_DataManager::_musicSpeed, 1)));
  // Goes straight to the mixer, so unlike the music line it stores nothing.
  audio::set_level(std::string{sound_level}, level_of(settings::get_float(_DataManager::_soundSpeed, 1)));
}

// Value reaches the mixer as it is, in decibels; only the stored copy is cut down to a switch.
void SoundManagers::SetMusic(float Value) {
  audio::set_level(std::string{music_level}, Value);
  store_switch(_DataManager::_musicSpeed, Value);
}

void SoundManagers::SetSound(float Value) {
  audio::set_level(std::string{sound_level}, Value);
  store_switch(_DataManager::_soundSpeed, Value);
}

void SoundManagers::CheckScene() {
  log::debug("Checking Scnee from sound manager");
  // Has to come first: the lines below use the music source that this call adds.
  SetAllAudiosources();
  log::debug("{}", isMainMenu ? "In Main Menu" : "In Gameplay");
  // This is the source's own volume, apart from the mixer level that SetMusic sets, so the music
  // switch works the same in the menu and in play.
  MusicAudiosource->volume = isMainMenu ? menu_music_volume : ride_music_volume;
  loop_music(isMainMenu ? MenuMusic : GameMusic);
}

void SoundManagers::SetAllAudiosources() {
  // Runs before the two sources are added. After them, it would find the new music source too and
  // move it to the sound level.
  for (AudioSource* source : find_components<AudioSource>()) source->group = sound_level;
  MusicAudiosource = object().add<AudioSource>([](AudioSource& source) { source.group = music_level; });
  SoundsAudiosource = object().add<AudioSource>([](AudioSource& source) { source.group = sound_level; });
}

// Brings in the menu music whatever isMainMenu says, and leaves the volume as CheckScene set it.
void SoundManagers::OkDone() { loop_music(MenuMusic); }

// Expects the music source to exist already, which holds once SetAllAudiosources has run; play, by
// contrast, tests its source.
void SoundManagers::loop_music(const Asset<Sound>& clip) const {
  MusicAudiosource->clip = clip;
  MusicAudiosource->loop = true;
  MusicAudiosource->play();
}

void SoundManagers::play(const Asset<Sound>& clip) const {
  // An effect with no clip assigned, or one asked for before the sources are added, is passed over
  // in silence.
  if (clip && SoundsAudiosource) SoundsAudiosource->play_once(clip);
}

void _SoundManager::describe(Reflection<_SoundManager>& r) {
  using S = _SoundManager;
  r.field("_levelCompleteSound", &S::_levelCompleteSound).field("_levelFailSound", &S::_levelFailSound);
  r.field("_gameplaySounds", &S::_gameplaySounds).field("_buttonClickSound", &S::_buttonClickSound);
  r.field("_PannelClickSound", &S::_PannelClickSound).field("_toonToonSound", &S::_toonToonSound);
  r.field("_GoSound", &S::_GoSound).field("_objectiveAchieved", &S::_objectiveAchieved);
  r.action("Play_ButtonClick_Sound", &S::Play_ButtonClick_Sound).action("Objective_Achieved", &S::Objective_Achieved);
  r.action("ToonToon", &S::ToonToon).action("PannelSound", &S::PannelSound).action("GoZooom", &S::GoZooom);
  r.action("Play_LevelComplete_Sound", &S::Play_LevelComplete_Sound);
  r.action("Play_LevelFailed_Sound", &S::Play_LevelFailed_Sound);
  r.action("Play_Gameplay_Sound", &S::Play_Gameplay_Sound);
  r.action("Pause_Resume_GameplaySounds", &S::Pause_Resume_GameplaySounds);
}

void _SoundManager::on_create() {
  // The newest player takes the place here, unlike in SoundManagers, where the first live one
  // keeps it.
  Instance = this;
  // Without a source on the object this stays empty, and the play methods below then do nothing.
  _audioSource = object().get<AudioSource>();
}

void _SoundManager::play_once(const Asset<Sound>& clip) const {
  if (clip && _audioSource) _audioSource->play_once(clip);
}

// Takes over the source: what it was playing is stopped and its clip replaced. The new clip stays
// set, so a later resume plays this one.
void _SoundManager::play_alone(const Asset<Sound>& clip) const {
  if (!_audioSource) return;
  _audioSource->stop();
  _audioSource->clip = clip;
  _audioSource->play();
}

void _SoundManager::Play_Gameplay_Sound() {
  // The empty test must come before the draw, whose upper bound would otherwise be -1.
  if (_gameplaySounds.empty() || !_audioSource) return;
  _audioSource->clip = _gameplaySounds[dice().whole(0, count_of(_gameplaySounds) - 1)];
  _audioSource->play();
}

// Our sources cannot hold their place: a resumed sound starts again from its beginning.
void _SoundManager::Pause_Resume_GameplaySounds(bool isPaused) {
  if (!_audioSource) return;
  if (isPaused) {
    _audioSource->stop();
  } else {
    // Plays whichever clip was set last, be it a gameplay sound or a jingle from play_alone.
    _audioSource->play();
  }
}

}  // namespace game
