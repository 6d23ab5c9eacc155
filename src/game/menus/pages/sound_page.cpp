/*
 * Keeps one sound setting and applies it to the label and the listener's volume. Starting, opening
 * and pressing all end in CheckSound, which reads the setting afresh, so label and volume follow
 * what is stored.
 */
#include "game/menus/pages/sound_page.hpp"

#include "game/garage/coin_wallet.hpp"
#include "game/menus/pages/page_switcher.hpp"

namespace game {
namespace {

constexpr std::string_view sound_on = "true", sound_off = "false";

}  // namespace

static const Register<SettingPage> registered;

void SettingPage::describe(Reflection<SettingPage>& r) {
  using S = SettingPage;
  r.field("SoundTxt", &S::SoundTxt);
  r.action("Open", &S::Open).action("Close", &S::Close).action("CheckSound", &S::CheckSound);
  r.action("OnSoundClick", &S::OnSoundClick).action("ShowMenu", &S::ShowMenu).action("MoreGames", &S::MoreGames);
}

void SettingPage::on_start() {
  // Only a missing key gets the default; a stored choice is kept.
  if (!settings::has(StoreManager::ISPLAYING_SOUND)) settings::set_string(StoreManager::ISPLAYING_SOUND, sound_on);
  CheckSound();
}

void SettingPage::Open() {
  object().show();
  CheckSound();
}

void SettingPage::CheckSound() {
  const std::string stored = settings::get_string(StoreManager::ISPLAYING_SOUND);
  // Any other text returns here, leaving label and volume as they were.
  if (stored != sound_on && stored != sound_off) return;
  const bool is_on = stored == sound_on;
  if (SoundTxt) SoundTxt->text = is_on ? "SOUND OFF" : "SOUND ON";
  audio::set_listener_volume(is_on ? 1 : 0);
}

void SettingPage::OnSoundClick() {
  const std::string stored = settings::get_string(StoreManager::ISPLAYING_SOUND);
  if (stored == sound_on) settings::set_string(StoreManager::ISPLAYING_SOUND, sound_off);
  // Both tests look at the value read before either write, so "true" becomes "false" and is not
  // turned back.
  if (stored == sound_off) settings::set_string(StoreManager::ISPLAYING_SOUND, sound_on);
  CheckSound();
  log::debug("Code for OnSoundClick :::");
}

void SettingPage::ShowMenu() {
  if (UIManager::Obj) UIManager::Obj->ShowMenuPage();
}

}  // namespace game
