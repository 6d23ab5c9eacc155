#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/active_list.hpp"
#include "engine/scene/reflection.hpp"

namespace engine {

/// A WAV resource. Its samples are read when it is first heard.
struct Sound {
  resources::File file;
  float seconds = 0;

  static Asset<Sound> load(std::string_view path);
  std::string name() const { return file.name(); }
};

namespace audio {
class Voice;
}

/// Plays in real time, whatever the time scale. It keeps its own time, so it behaves the same without a device.
class AudioSource final : public Listed<AudioSource, Component> {
 public:
  Asset<Sound> clip;
  bool loop = false;
  bool mute = false;
  bool plays_on_enable = false;
  float volume = 1;
  float pitch = 1;
  /// The mixer parameter that sets its level, if any.
  std::string group;

  AudioSource();
  ~AudioSource() override;
  static void describe(Reflection<AudioSource>& r);

  /// From the clip's start, in place of what it was playing. An inactive or disabled source stays silent.
  void play() { play_after(0); }
  void play_after(float seconds);
  /// Over whatever else it plays.
  void play_once(Asset<Sound> sound, float loudness = 1);
  void stop();
  /// Also while it waits to start.
  bool is_playing() const { return !playing_.empty(); }

  void advance(float seconds);

 private:
  struct Playing {
    Asset<Sound> sound;
    float loudness;
    bool is_clip;
    double position;  // seconds; below 0 while it waits
    std::unique_ptr<audio::Voice> voice;
  };

  void on_enable() override;
  void on_disable() override { stop(); }

  std::vector<Playing> playing_;
};

namespace audio {

/// A mixer parameter, in decibels from -80, which is silence, to +10. All start at 0.
void set_level(const std::string& group, float decibels);
float level(const std::string& group);
void set_listener_volume(float volume);
float listener_volume();

void advance();
/// Every level back to 0 and the listener to full volume, as at the program's start.
void reset();

}  // namespace audio
}  // namespace engine
