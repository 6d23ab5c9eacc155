#pragma once

#include "game/prelude.hpp"

namespace game {

/// The truck menu's settings: three graphics qualities and the two volume sliders.
class SettingsManager final : public Behaviour {
 public:
  Ref<Image> High, Med, Low;
  Asset<Picture> Green, White;  ///< the chosen quality's face, and the others'
  Ref<Slider> MusicSlider, SoundSlider;
  std::string CurrentQuality;

  static void describe(Reflection<SettingsManager>& r);
  void QualityChange(const std::string& Qa);
  void SetMusic();
  void SetSound();
  /// A slider's share of full volume, as a mixer level: the top is the level of a switch that is on, the bottom is
  /// silence.
  static float level_of_share(float share);

 private:
  void on_start() override;
  static void follow(const Ref<Slider>& slider, std::string_view level, std::string_view stored_switch);
};

}  // namespace game
