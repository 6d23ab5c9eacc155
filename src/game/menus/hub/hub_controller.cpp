/*
 * Decides which page the hub opens with and what a step back does. At the start it first clears
 * static state that a level or the editor may have left set, then opens the page that was asked
 * for. Going back tries the pages in a fixed order, and the first one found open takes the step,
 * so each call closes or leaves one page at most. Popups come before full pages because they lie
 * on top.
 */
#include "game/menus/hub/hub_controller.hpp"

#include "game/editor/pages/level_lists.hpp"
#include "game/editor/pages/user_level_pages.hpp"
#include "game/editor/scene/main_view.hpp"
#include "game/editor/store/level_store.hpp"
#include "game/garage/hub/garage_page.hpp"
#include "game/level_play/legacy/level_target.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/level_page.hpp"
#include "game/menus/hub/small_pages.hpp"
#include "game/menus/hub/world_page.hpp"
#include "game/riding/legacy/bike_triggers.hpp"
#include "game/riding/race/race_pages.hpp"
#include "game/services/daily/daily_challenge.hpp"

namespace game {
namespace {

// Positions in pagePops, which is filled from outside through describe. The entries there must
// keep this order, as the first two are also required to carry a certain component.
constexpr int menu_entry = 0, user_levels_entry = 6, race_entry = 7;
constexpr float start_page_delay = 0.2f;

// Static members outlive a change of scene, so each of these would otherwise still hold the value
// from the last ride or editing session.
void clear_what_other_scenes_left() {
  MainView::nowinTestMode = false;
  prevCreated::lvledit = false;
  BodyTriggerCs::EditorlevelComplete = BodyTriggerCs::Islevelcompleted = false;
  Leveltarget::isreset = true;
  triggercheck::savepos = {};
  GameController::savepoint = no_save_point;
  GameController::StuntDone = 0;
  DailyChallangePage_QX::isDailyChalLevelPlaying = false;
  // A scene left while paused, such as the editor's tutorial ended from its pause, would stop every page here.
  game_time::set_scale(1);
}

/// Takes the step if the page is open, and answers whether it was.
template <class T, class Holder>
bool leave(const Ref<T>& page, void (Holder::*step)()) {
  // A reference that is not set counts as a closed page, so the caller just goes on to the next
  // one.
  if (!page || !page->object().is_active()) return false;
  (*page.*step)();
  return true;
}

}  // namespace

static const Register<AllMenuController_Korvane> registered;

void AllMenuController_Korvane::describe(Reflection<AllMenuController_Korvane>& r) {
  using Self = AllMenuController_Korvane;
  r.field("pagePops", &Self::pagePops).field("camAnimator", &Self::camAnimator);
  r.field("storepageScriptRef", &Self::storepageScriptRef).field("rateScriptRef", &Self::rateScriptRef);
  r.field("shareRef", &Self::shareRef).field("dailyBonusRef", &Self::dailyBonusRef);
  r.field("moreRacingRef", &Self::moreRacingRef).field("loginScriptRef", &Self::loginScriptRef);
  r.field("profileScriptRef", &Self::profileScriptRef).field("selectWorldRef", &Self::selectWorldRef);
  r.field("lvlScriptRef", &Self::lvlScriptRef).field("settingsScriptRef", &Self::settingsScriptRef);
  r.field("upgradeScriptRef", &Self::upgradeScriptRef).field("dailyChallangeRef", &Self::dailyChallangeRef);
  r.field("userLevelsRef", &Self::userLevelsRef).field("createdLvlsRef", &Self::createdLvlsRef);
  r.field("createNewLvlRef", &Self::createNewLvlRef).field("downloadLevelRef", &Self::downloadLevelRef);
  r.field("multiplayerWorldSelectRef", &Self::multiplayerWorldSelectRef);
  r.action("CheckBack", &Self::CheckBack).action("OpenStore", &Self::OpenStore);
}

void AllMenuController_Korvane::on_start() {
  clear_what_other_scenes_left();
  log::debug("slected level{}", LevelSelection_Korvane::SelectedLevel);
  // The exchange takes the request and puts main_menu back in one step, so a request is honoured
  // once and the next start opens the main menu.
  open_start_page(std::exchange(startwithPage, main_menu));
}

void AllMenuController_Korvane::open_start_page(int page) {
  // Both range tests here and the final else below depend on the order of the page constants:
  // main_menu must stay the lowest and race_worlds the highest. A value outside leaves the scene
  // as it is.
  if (page < main_menu || page > race_worlds) return;
  auto& menu = entry(pagePops, menu_entry)->require<Menu_Korvane>();
  menu.object().show();
  if (page == main_menu) return menu.Open(0);

  if (page == level_selection) {
    // Due 0.2 s later, so the menu is hidden and the camera's animator switched off, at the end of
    // this method, before the selection opens.
    menu.after(start_page_delay, &Menu_Korvane::OpenLevelSelection);
  } else if (page == user_levels) {
    auto& levels = entry(pagePops, user_levels_entry)->require<UserLevels_QX>();
    levels.object().show();
    levels.after(start_page_delay, &UserLevels_QX::Open);
  } else {
    entry(pagePops, race_entry)->show();
  }
  menu.object().hide();
  // Reached for every start page but the main menu, which returned earlier and keeps the animator
  // as it was.
  camAnimator->set_enabled(false);
}

// Answers whether the step back is already dealt with, in which case CheckBack must not touch the
// pages below.
bool AllMenuController_Korvane::CheckAllPops() {
  for (const Ref<Page>& popup :
       {storepageScriptRef, rateScriptRef, shareRef, dailyBonusRef, moreRacingRef, loginScriptRef, profileScriptRef}) {
    if (leave(popup, &Page::Close)) return true;
  }
  if (leave(selectWorldRef, &SelectWorld_QX::OpenMenu)) return true;
  // A visible loading screen is not closed, but it still answers true. Going back is thus
  // swallowed while a level loads.
  return LevelParser::mee && LevelParser::mee->loadingscreen && LevelParser::mee->loadingscreen->is_active();
}

void AllMenuController_Korvane::CheckBack() {
  log::debug(" -- CheckBack ");
  if (CheckAllPops()) return;
  if (leave(lvlScriptRef, &LevelSelection_Korvane::OpenWorldSelection)) return;
  if (leave(settingsScriptRef, &Settings_Korvane::OpenMenu)) return;
  if (leave(upgradeScriptRef, &UpgradePage_Korvane::OpenLvlSelection)) return;
  if (leave(dailyChallangeRef, &DailyChallangePage_QX::OpenMenu)) return;
  // Here the page's inner popup tells whether it is open, not the page's own object, so leave
  // cannot be used. Unlike the other references, userLevelsRef must therefore be set.
  if (userLevelsRef->userLevelsPop->is_active()) return userLevelsRef->OpenWorldSelection();
  if (leave(createdLvlsRef, &CreatedLevels_QX::Back)) return;
  if (leave(createNewLvlRef, &CreateNewLevel_QX::Back)) return;
  if (leave(downloadLevelRef, &DownloadLevels_QX::Back)) return;
  // The last candidate, so its answer is not needed: if this page is closed too, nothing happens.
  leave(multiplayerWorldSelectRef, &SelectMultiPlayerWorld::OpenWoldSelection);
}

void AllMenuController_Korvane::OpenStore() { storepageScriptRef->Open(); }

Routine AllMenuController_Korvane::cameraStartUp() {
  co_await seconds(0.1f);
  camAnimator->set_enabled(false);
  // Waiting a frame keeps the two switches apart; within the same frame the animator would be on
  // again before any frame had run without it.
  co_await next_frame();
  camAnimator->set_enabled(true);
}

}  // namespace game
