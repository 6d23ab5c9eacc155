/*
 * Opens and closes the hub's first page and hands over from it to the others. The ways to the
 * levels, worlds and settings go through Close, which also clears IsMultiPlayer, before the next
 * page opens; the user levels open over the menu instead. A HubPage comes back through OpenMenu,
 * which runs that page's own Close and then opens the menu without delay.
 */
#include "game/menus/hub/main_menu.hpp"

#include "game/editor/pages/user_level_pages.hpp"
#include "game/menus/hub/level_page.hpp"
#include "game/menus/hub/small_pages.hpp"
#include "game/menus/hub/world_page.hpp"
#include "game/riding/race/race_pages.hpp"
#include "game/services/popups/hub_popups.hpp"

namespace game {
namespace {

constexpr float entrance_time = 2;
constexpr float slide_share_of_height = 0.2f;
constexpr std::string_view first_play_key = "PlayingForFirstTime";

}  // namespace

static const Register<Menu_Korvane> registered;

void Menu_Korvane::describe(Reflection<Menu_Korvane>& r) {
  using Self = Menu_Korvane;
  r.field("lvlSelection", &Self::lvlSelection).field("settingsRef", &Self::settingsRef);
  r.field("userLevelsScriptRef", &Self::userLevelsScriptRef).field("selectWorldRef", &Self::selectWorldRef);
  r.field("selectMultiPlayerWorldRef", &Self::selectMultiPlayerWorldRef).field("loginScriptRef", &Self::loginScriptRef);
  r.field("menuSet", &Self::menuSet);
  r.field("objectsType1", &Self::objectsType1).field("objectsType2", &Self::objectsType2);
  r.action("Open", &Self::Open).action("Close", &Self::Close).action("GotoScene", &Self::GotoScene);
  r.action("OpenLevelSelection", &Self::OpenLevelSelection).action("OpenWorldSelection", &Self::OpenWorldSelection);
  r.action("OpenLogInPop", &Self::OpenLogInPop).action("OpenSettings", &Self::OpenSettings);
  r.action("OpenUserLevels", &Self::OpenUserLevels).action("MoreGames", &Self::MoreGames);
  r.action("changeSignInSkin", &Self::changeSignInSkin).action("SignInOrOut", &Self::SignInOrOut);
  r.action("showLBs", &Self::showLBs).action("showAchivs", &Self::showAchivs);
}

// Replaces the distance set in the scene with a fifth of the screen's height, such as 216 for
// 1080.
void Menu_Korvane::on_start() { moveValue = slide_share_of_height * screen::size().y; }

void Menu_Korvane::Open(float delay) {
  object().show();
  const Entrance entrance{.time = entrance_time, .delay = delay, .stop_first = true};
  slide_in(objectsType1, Axis::y, moveValue, entrance);
  slide_in(objectsType2, Axis::y, -moveValue, entrance);
  menuSet->show();
  // Falls due as the entrance ends, which is 2 seconds after Open(0).
  after(delay + entrance_time, &Menu_Korvane::checkAuthentication);
}

void Menu_Korvane::Close() {
  menuSet->hide();
  object().hide();
  IsMultiPlayer = false;
}

void Menu_Korvane::OpenLevelSelection() {
  Close();
  lvlSelection->Open();
}

void Menu_Korvane::OpenWorldSelection(bool isMultiPlayer) {
  // Closing has to come first: Close clears IsMultiPlayer and would wipe a flag set by the page
  // being opened.
  Close();
  isMultiPlayer ? selectMultiPlayerWorldRef->Open() : selectWorldRef->Open();
}

void Menu_Korvane::OpenLogInPop() {
  instance->OpenWorldSelection(true);
  if (loginScriptRef->is_open()) loginScriptRef->Close();
}

void Menu_Korvane::OpenSettings() {
  Close();
  settingsRef->Open();
}

void Menu_Korvane::OpenUserLevels() {
  userLevelsScriptRef->Open();
  // Close is not called on this path, so the flag it would have cleared is cleared by hand.
  IsMultiPlayer = false;
}

void Menu_Korvane::checkAuthentication() {
  // Writes only when the key is absent, so a value stored earlier survives later openings of the
  // menu.
  if (!settings::has(first_play_key)) settings::set_int(first_play_key, 1);
}

void HubPage::describe(Reflection<HubPage>& r) {
  r.base<Page>().field("menuScriptRef", &HubPage::menuScriptRef).action("OpenMenu", &HubPage::OpenMenu);
}

void HubPage::OpenMenu() {
  Close();
  menuScriptRef->Open(0);
}

}  // namespace game
