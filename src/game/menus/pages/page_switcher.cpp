#include "game/menus/pages/page_switcher.hpp"

#include "game/garage/coin_wallet.hpp"
#include "game/garage/pages/bike_page.hpp"
#include "game/level_play/pages/level_pages.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/main_menu.hpp"
#include "game/menus/pages/level_grid.hpp"
#include "game/menus/pages/loading_page.hpp"

namespace game {
namespace {

constexpr std::string_view sound_on = "true", sound_off = "false";

}  // namespace

static const Register<MenuPage, SettingPage, UIManager> registered;

void MenuPage::describe(Reflection<MenuPage>& r) {
  r.action("Open", &MenuPage::Open).action("Close", &MenuPage::Close);
}

void SettingPage::describe(Reflection<SettingPage>& r) {
  using S = SettingPage;
  r.field("SoundTxt", &S::SoundTxt);
  r.action("Open", &S::Open).action("Close", &S::Close).action("CheckSound", &S::CheckSound);
  r.action("OnSoundClick", &S::OnSoundClick).action("ShowMenu", &S::ShowMenu).action("MoreGames", &S::MoreGames);
}

void SettingPage::on_start() {
  if (!settings::has(StoreManager::ISPLAYING_SOUND)) settings::set_string(StoreManager::ISPLAYING_SOUND, sound_on);
  CheckSound();
}

void SettingPage::Open() {
  object().show();
  CheckSound();
}

void SettingPage::CheckSound() {
  const std::string stored = settings::get_string(StoreManager::ISPLAYING_SOUND);
  if (stored != sound_on && stored != sound_off) return;
  const bool is_on = stored == sound_on;
  if (SoundTxt) SoundTxt->text = is_on ? "SOUND OFF" : "SOUND ON";
  audio::set_listener_volume(is_on ? 1 : 0);
}

void SettingPage::OnSoundClick() {
  const std::string stored = settings::get_string(StoreManager::ISPLAYING_SOUND);
  if (stored == sound_on) settings::set_string(StoreManager::ISPLAYING_SOUND, sound_off);
  if (stored == sound_off) settings::set_string(StoreManager::ISPLAYING_SOUND, sound_on);
  CheckSound();
  log::debug("Code for OnSoundClick :::");
}

void SettingPage::ShowMenu() {
  if (UIManager::Obj) UIManager::Obj->ShowMenuPage();
}

void UIManager::describe(Reflection<UIManager>& r) {
  using U = UIManager;
  r.field("_menupage", &U::_menupage).field("_levelselectionpage", &U::_levelselectionpage);
  r.field("_settingpage", &U::_settingpage).field("_upgradepage", &U::_upgradepage);
  r.field("_loadingpage", &U::_loadingpage).field("Totalscore", &U::Totalscore);
  r.action("ShowMenuPage", &U::ShowMenuPage).action("ShowUpgradePage", &U::ShowUpgradePage);
  r.action("ShowLevelSelectionPage", &U::ShowLevelSelectionPage).action("ShowSettingPage", &U::ShowSettingPage);
  r.action("ShowLoadingPage", &U::ShowLoadingPage).action("HideAll", &U::HideAll);
}

// The page screens are single-player: a race chosen before, in the hub, is over.
void UIManager::on_create() {
  Obj = this;
  game_time::set_scale(1);
  Menu_Korvane::IsMultiPlayer = false;
}

void UIManager::on_start() {
  GameController::StuntDone = 0;
  GameController::savepoint = no_save_point;
  if (std::exchange(InGameUIManager::isFromIngame, false)) {
    ShowUpgradePage();
  } else {
    ShowMenuPage();
  }
}

void UIManager::ShowMenuPage() {
  HideAll();
  Totalscore->hide();
  _menupage->Open();
}

void UIManager::ShowUpgradePage() {
  HideAll();
  Totalscore->show();
  _upgradepage->Open();
}

void UIManager::ShowLevelSelectionPage() {
  HideAll();
  Totalscore->show();
  _levelselectionpage->Open();
}

void UIManager::ShowSettingPage() {
  HideAll();
  Totalscore->show();
  _settingpage->Open();
}

void UIManager::ShowLoadingPage() {
  Totalscore->hide();
  _loadingpage->Open();
}

void UIManager::HideAll() {
  _menupage->Close();
  _levelselectionpage->Close();
  _settingpage->Close();
  _upgradepage->Close();
  _loadingpage->Close();
}

}  // namespace game
