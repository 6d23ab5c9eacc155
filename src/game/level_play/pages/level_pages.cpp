/*
 * Shows the pause, complete and fail pages over a level and sets the speed of game time along with
 * them. Opening goes through `show_at_time_scale`, and `Close` hides the page and returns the
 * scale to 1. `InGameUIManager` publishes itself in `Obj` when it starts; the finish trigger and
 * the pause page reach the other pages through it, and open none while it is unset. Leaving an end
 * page loads the "Menu" scene.
 */
#include "game/level_play/pages/level_pages.hpp"

#include "game/garage/coin_wallet.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/pages/level_grid.hpp"
#include "game/menus/pages/loading_page.hpp"

namespace game {

static const Register<LevelCompletePage, LevelFailPage, PausePage, InGameUIManager, FinishTrigger> registered;

void LevelPage::describe(Reflection<LevelPage>& r) { r.action("Close", &LevelPage::Close); }

void LevelPage::Close() {
  object().hide();
  game_time::set_scale(1);
}

void LevelPage::show_at_time_scale(float scale) {
  object().show();
  game_time::set_scale(scale);
}

void LevelEndPage::describe(Reflection<LevelEndPage>& r) {
  r.base<LevelPage>().action("Next", &LevelEndPage::Next);
  r.action("MoreGames", &LevelEndPage::MoreGames).action("WatchVideo", &LevelEndPage::WatchVideo);
}

void LevelEndPage::Next() {
  // Closing comes first, so time is back at full speed before the menu loads. The loading page is
  // optional: without a controller the scene still loads.
  Close();
  if (GameController::Instance) GameController::Instance->ShowLoadingPage();
  scenes::load("Menu");
}

void LevelCompletePage::describe(Reflection<LevelCompletePage>& r) {
  r.base<LevelEndPage>().action("Open", &LevelCompletePage::Open);
  r.field("unlocks_next", &LevelCompletePage::unlocks_next);
}

void LevelCompletePage::Open() {
  show_at_time_scale(1);
  // Cleared ahead of the early return, so rides that unlock nothing drop their save point too.
  GameController::savepoint = no_save_point;
  if (!unlocks_next) return;
  const int level = LevelselectionPage::CurrentLevel;
  // The stored value only ever rises: finishing level 5 with 5 stored writes 6, while replaying
  // level 3 leaves the 6 alone.
  if (level >= settings::get_int(StoreManager::LEVELS_UNLOCK))
    settings::set_int(StoreManager::LEVELS_UNLOCK, level + 1);
}

void LevelFailPage::describe(Reflection<LevelFailPage>& r) {
  r.base<LevelEndPage>().action("Open", &LevelFailPage::Open);
  r.field("TargetStunt", &LevelFailPage::TargetStunt).field("StuntPerformed", &LevelFailPage::StuntPerformed);
}

void LevelFailPage::Open() {
  show_at_time_scale(1);
  // The counts are copied into the texts at opening and do not follow later changes.
  TargetStunt->text = to_text(GameController::stunt_target());
  StuntPerformed->text = to_text(GameController::StuntDone);
}

void PausePage::describe(Reflection<PausePage>& r) {
  r.base<LevelPage>().action("Open", &PausePage::Open).action("Retry", &PausePage::Retry);
  r.action("ContinueTheGame", &PausePage::ContinueTheGame);
}

void PausePage::Retry() {
  // The pause page is hidden before the fail page opens, so the two do not lie over each other.
  Close();
  if (InGameUIManager::Obj) InGameUIManager::Obj->ShowLevelFailPage();
}

void InGameUIManager::describe(Reflection<InGameUIManager>& r) {
  using M = InGameUIManager;
  r.field("_levelcompletepage", &M::_levelcompletepage).field("_levelfailpage", &M::_levelfailpage);
  r.field("_loadingpage", &M::_loadingpage).field("_pausepage", &M::_pausepage);
  r.action("ShowLevelCompletePage", &M::ShowLevelCompletePage).action("ShowLevelFailPage", &M::ShowLevelFailPage);
  r.action("ShowLoadingPage", &M::ShowLoadingPage).action("ShowPausepage", &M::ShowPausepage);
}

void InGameUIManager::on_start() {
  // The manager that started last is the one the others reach.
  Obj = this;
  isFromIngame = true;
}

// Defined here because the header only declares `LoadingPage`, and the call needs the full class.
void InGameUIManager::ShowLoadingPage() { _loadingpage->Open(); }

void FinishTrigger::on_collision_enter_3d(const Collision3D& collision) {
  const Collider3D& other = collision.other;
  log::error("{}", other.tag());
  // An object tagged "Player" but named "AI_Player" does not finish the level.
  if (other.tag() == "Player" && other.name() != "AI_Player" && InGameUIManager::Obj) {
    InGameUIManager::Obj->ShowLevelCompletePage();
  }
}

}  // namespace game
