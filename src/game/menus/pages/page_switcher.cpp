/*
 * Shows one page at a time in the menu scene. Other pages reach it through the static Obj, set at
 * creation; each Show method but the loading one closes every page, sets whether the score is
 * visible and opens its own. All five pages and Totalscore must be set, since HideAll and the Show
 * methods reach through them.
 */
#include "game/menus/pages/page_switcher.hpp"

#include "game/garage/pages/bike_page.hpp"
#include "game/level_play/pages/level_pages.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/main_menu.hpp"
#include "game/menus/pages/level_grid.hpp"
#include "game/menus/pages/loading_page.hpp"
#include "game/menus/pages/sound_page.hpp"

namespace game {

static const Register<MenuPage, UIManager> registered;

void MenuPage::describe(Reflection<MenuPage>& r) {
  r.action("Open", &MenuPage::Open).action("Close", &MenuPage::Close);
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
  // Reading the flag also clears it, so coming back from a ride opens the upgrade page once and
  // the next start opens the menu.
  if (std::exchange(InGameUIManager::isFromIngame, false)) {
    ShowUpgradePage();
  } else {
    ShowMenuPage();
  }
}

template <class Page>
void UIManager::show_alone(Page& page, bool with_score) {
  // Closing comes first because HideAll closes every page, the wanted one included.
  HideAll();
  Totalscore->set_active(with_score);
  page.Open();
}

void UIManager::ShowMenuPage() { show_alone(*_menupage, false); }
void UIManager::ShowUpgradePage() { show_alone(*_upgradepage, true); }
void UIManager::ShowLevelSelectionPage() { show_alone(*_levelselectionpage, true); }
void UIManager::ShowSettingPage() { show_alone(*_settingpage, true); }

void UIManager::ShowLoadingPage() {
  // No HideAll here: the current page stays active underneath, and a later HideAll closes the
  // cover too.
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
