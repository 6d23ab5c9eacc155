/*
 * Two first-run behaviours that keep their state in the stored settings. `SetLanguage` applies a
 * language by index and stores it; `FullScreenController` drops out of full screen once and
 * returns a second later.
 */
#include "game/foundation/device/device_settings.hpp"

#include "engine/services/language.hpp"
#include "game/foundation/flow/page_entrance.hpp"

namespace game {
namespace {

constexpr std::string_view has_language_key = "isLanguageSelected";
constexpr std::string_view language_key = "SelectedLanguage";
constexpr std::string_view full_screen_key = "EnableFullScreen";

}  // namespace

static const Register<SetLanguage, FullScreenController> registered;

void SetLanguage::describe(Reflection<SetLanguage>& r) {
  r.field("Languages", &SetLanguage::Languages).field("Ticks", &SetLanguage::Ticks);
  r.action("ChangeLanguage", &SetLanguage::ChangeLanguage);
}

void SetLanguage::on_create() {
  // Any value but 1 counts as a first run: language 0 is applied and stored, and the page stays
  // open for a choice.
  if (settings::get_int(has_language_key) != 1) return ChangeLanguage(0);
  object().hide();
  apply(settings::get_int(language_key));
}

void SetLanguage::ChangeLanguage(int LanguageID) {
  settings::set_int(has_language_key, 1);
  // Stores what was really applied: with 16 languages, a choice of 40 is saved as 0.
  settings::set_int(language_key, apply(LanguageID));
}

int SetLanguage::apply(int language_id) const {
  if (!has_index(Languages, language_id)) language_id = 0;
  language::current = entry(Languages, language_id);
  show_only(Ticks, language_id);
  return language_id;
}

void FullScreenController::on_create() {
  if (settings::get_int(full_screen_key) != 0) return;
  screen::set_fullscreen(false);
  after(1, &FullScreenController::ShowFullScreen);
}

void FullScreenController::ShowFullScreen() {
  screen::set_fullscreen(true);
  // Set on the return to full screen, so quitting within that second repeats the switch on the
  // next run.
  settings::set_int(full_screen_key, 1);
}

}  // namespace game
