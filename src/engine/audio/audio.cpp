/*
 * Times each source's sounds by the length of the frame and hands them to voices for output.
 * Starting a sound just queues an entry; `advance` opens its voice once it is due and drops the
 * entry after its end. Group levels and the listener's volume are shared by all sources and enter
 * the gain at each step.
 */
#include "engine/audio/audio.hpp"

#include <map>

#include "engine/audio/output.hpp"
#include "engine/scene/game_time.hpp"

namespace engine {
namespace {

constexpr float silent_level = -80, loudest_level = 10;

std::map<std::string, float> levels;
float listener = 1;

float gain_of(const std::string& group) {
  const float decibels = audio::level(group);
  // Twenty decibels are a factor of ten, so -20 gives 0.1 and an unset group 1. The lowest level
  // gives true silence instead of 0.0001.
  return decibels <= silent_level ? 0 : std::pow(10.f, decibels / 20);
}

}  // namespace

static const Register<AudioSource> registered;

Asset<Sound> Sound::load(std::string_view path) {
  return resources::cached<Sound>(path, [&]() -> Asset<Sound> {
    const resources::File* file = resources::find(path, ".wav");
    if (!file) return nullptr;
    // Measured first: the compiler unwinds a half-built aggregate badly when one of its values throws.
    const float seconds = audio::seconds_in(*file);
    return std::make_shared<Sound>(Sound{*file, seconds});
  });
}

// Defined here, where `Voice` is complete, because `playing_` must be able to destroy it.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::describe(Reflection<AudioSource>& r) {
  r.field("clip", &AudioSource::clip).field("loop", &AudioSource::loop).field("mute", &AudioSource::mute);
  r.field("play", &AudioSource::plays_on_enable).field("volume", &AudioSource::volume);
  r.field("pitch", &AudioSource::pitch).field("group", &AudioSource::group);
  r.action("play", &AudioSource::play).action("stop", &AudioSource::stop);
}

void AudioSource::on_enable() {
  if (plays_on_enable) play();
}

void AudioSource::play_after(float seconds) {
  std::erase_if(playing_, std::mem_fn(&Playing::is_clip));
  // A wait is a negative position: a delay of 2 seconds starts at -2.
  if (clip && is_active()) playing_.push_back({clip, 1, true, -seconds});
}

void AudioSource::play_once(Asset<Sound> sound, float loudness) {
  if (sound && is_active()) playing_.push_back({std::move(sound), loudness, false, 0});
}

void AudioSource::stop() { playing_.clear(); }

// Runs at the frame's end, for the stretch of sound that follows it.
void AudioSource::advance(float seconds) {
  // A looping clip's position grows past its length, so clearing `loop` later can end it at the
  // next step.
  std::erase_if(playing_,
                [this](const Playing& one) { return !(one.is_clip && loop) && one.position >= one.sound->seconds; });
  for (Playing& one : playing_) {
    // The delay runs in real seconds, whatever the pitch. A position within the tolerance of 0
    // counts as due.
    if (one.position < -game_time::tolerance) {
      one.position += seconds;
      continue;
    }
    if (!one.voice) one.voice = std::make_unique<audio::Voice>(one.sound->file);
    one.voice->sound(mute ? 0 : volume * one.loudness * gain_of(group) * listener, pitch, one.is_clip && loop);
    // At pitch 2 a sound of 3 seconds is over after 1.5.
    one.position += seconds * pitch;
  }
}

void audio::set_level(const std::string& group, float decibels) {
  levels[group] = std::clamp(decibels, silent_level, loudest_level);
}

float audio::level(const std::string& group) {
  const auto found = levels.find(group);
  return found == levels.end() ? 0 : found->second;
}

void audio::set_listener_volume(float volume) { listener = clamp01(volume); }
float audio::listener_volume() { return listener; }

void audio::reset() {
  levels.clear();
  listener = 1;
}

void audio::advance() {
  AudioSource::running.for_each(
      [](AudioSource& source) { source.guarded([&] { source.advance(game_time::frame_length); }); });
}

}  // namespace engine
