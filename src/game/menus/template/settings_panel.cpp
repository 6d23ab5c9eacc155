/*
 * Applies and stores the graphics quality and the two volumes. A quality is looked up by name in
 * one table, which yields both the engine's level and the button to light. On start the stored
 * name goes through the same QualityChange as a button press, while a moved slider sets a mixer
 * level and stores a switch.
 */
#include "game/menus/template/settings_panel.hpp"

#include "game/foundation/storage/data_manager.hpp"
#include "game/foundation/template/sound_players.hpp"

namespace game {
namespace {

struct Quality {
  std::string_view name;
  int level;
};
// The order must match the High, Med, Low faces in QualityChange, which use the same index.
constexpr std::array qualities{Quality{"HIGH", 3}, Quality{"MEDIUM", 2}, Quality{"LOW", 1}};

}  // namespace

static const Register<SettingsManager> registered;

void SettingsManager::describe(Reflection<SettingsManager>& r) {
  using S = SettingsManager;
  r.field("High", &S::High).field("Med", &S::Med).field("Low", &S::Low);
  r.field("Green", &S::Green).field("White", &S::White);
  r.field("MusicSlider", &S::MusicSlider).field("SoundSlider", &S::SoundSlider);
  r.action("QualityChange", &S::QualityChange).action("SetMusic", &S::SetMusic).action("SetSound", &S::SetSound);
}

void SettingsManager::on_start() {
  CurrentQuality = settings::get_string(_DataManager::_highScorePref, "MEDIUM");
  QualityChange(CurrentQuality);
  // The sliders start where the stored switches are: at the top when on, at the bottom when off.
  if (MusicSlider) MusicSlider->set_value(settings::get_float(_DataManager::_musicSpeed, 1));
  if (SoundSlider) SoundSlider->set_value(settings::get_float(_DataManager::_soundSpeed, 1));
}

void SettingsManager::QualityChange(const std::string& Qa) {
  const auto chosen = std::ranges::find(qualities, std::string_view{Qa}, &Quality::name);
  // An unknown name changes nothing: the level, the faces and the stored name stay as they were.
  if (chosen == qualities.end()) return log::debug("Exception");
  screen::set_quality(chosen->level);
  const std::array faces{High, Med, Low};
  for (size_t i = 0; i < faces.size(); ++i) {
    // The search ran over this same table, so comparing addresses finds the row: "MEDIUM" is row
    // 1, and Med alone turns Green.
    if (faces[i]) faces[i]->sprite = &qualities[i] == &*chosen ? Green : White;
  }
  settings::set_string(_DataManager::_highScorePref, Qa);
  settings::save();
}

float SettingsManager::level_of_share(float share) {
  // Half of full volume gives 20 * log10(0.5), about 6 below level_on, and a share of 1 gives
  // level_on itself. The test comes first because the logarithm of zero is minus infinity.
  return SoundManagers::is_on(share) ? SoundManagers::level_on + 20 * std::log10(share) : SoundManagers::level_off;
}

// Each slider stores its own switch only.
void SettingsManager::SetMusic() { follow(MusicSlider, SoundManagers::music_level, _DataManager::_musicSpeed); }

void SettingsManager::SetSound() { follow(SoundSlider, SoundManagers::sound_level, _DataManager::_soundSpeed); }

void SettingsManager::follow(const Ref<Slider>& slider, std::string_view level, std::string_view stored_switch) {
  if (!slider) return;
  audio::set_level(std::string{level}, level_of_share(slider->value()));
  settings::set_float(stored_switch, SoundManagers::switch_of(slider->value()));
}

}  // namespace game
