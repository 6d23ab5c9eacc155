/*
 * Lays out a grid of level buttons from the stored unlock count and starts the level that is
 * tapped. Opening the page makes sure the count exists and then redraws labels, locks and the
 * strip's position from it. A tap is checked against the same setting again, so the drawn locks
 * are not what guards a level. A level that passes is handed to Track before the ride's scene
 * loads.
 */
#include "game/menus/pages/level_grid.hpp"

#include "game/garage/coin_wallet.hpp"
#include "game/menus/pages/page_switcher.hpp"
#include "game/wiring/track/track.hpp"

namespace game {
namespace {

constexpr std::string_view level_scene = "InGame";
constexpr int grid_world = 1;

/// Brings the newest level into view: the strip shows 1 to 4 at its start, 5 to 10 and 11 to 15 further along.
float grid_offset(int unlocked) {
  if (unlocked >= 5 && unlocked <= 10) return -1212;
  if (unlocked >= 11 && unlocked <= 15) return -2400;
  return 0;
}

}  // namespace

static const Register<LevelselectionPage> registered;

void LevelselectionPage::describe(Reflection<LevelselectionPage>& r) {
  using L = LevelselectionPage;
  r.field("LevelsParent", &L::LevelsParent).field("locked_notice", &L::locked_notice);
  r.action("Open", &L::Open).action("Close", &L::Close).action("AssignLocks", &L::AssignLocks);
  r.action("ShowMenu", &L::ShowMenu).action("ShowUpgradePage", &L::ShowUpgradePage);
  r.action("SelectLevel", &L::SelectLevel);
}

void LevelselectionPage::Open() {
  object().show();
  // On a first visit the count is stored as 1, so level 1 is open.
  if (!settings::has(StoreManager::LEVELS_UNLOCK)) settings::set_int(StoreManager::LEVELS_UNLOCK, 1);
  AssignLocks();
}

void LevelselectionPage::AssignLocks() {
  totallevels = LevelsParent->child_count();
  unlokedlevelcount = settings::get_int(StoreManager::LEVELS_UNLOCK);
  for (int i = 0; i < totallevels; ++i) {
    for (Object& part : LevelsParent->child(i)->children()) {
      if (part.name() == "Text") {
        if (Text* text = part.get<Text>()) text->text = fmt::format("Level {}", i + 1);
      } else if (part.name() == "Lock") {
        // i counts from 0 and levels from 1: a count of 3 enables the locks from i = 3, which is
        // level 4, on.
        if (Image* lock = part.get<Image>()) lock->set_enabled(i >= unlokedlevelcount);
      }
    }
  }
  Vec3 place = LevelsParent->local_position();
  // Only x is replaced, so the strip keeps its height: a count of 7 gives -1212.
  place.x = grid_offset(unlokedlevelcount);
  LevelsParent->set_local_position(place);
  unlokedlevelcount = 0;
}

void LevelselectionPage::ShowMenu() {
  if (UIManager::Obj) UIManager::Obj->ShowMenuPage();
}

void LevelselectionPage::ShowUpgradePage() {
  if (UIManager::Obj) UIManager::Obj->ShowUpgradePage();
}

void LevelselectionPage::SelectLevel(int Index) {
  if (Index < 1) return log::error("There is no level {} on the grid", Index);
  if (Index > settings::get_int(StoreManager::LEVELS_UNLOCK)) {
    if (locked_notice) locked_notice->show();
    return;
  }
  log::debug("Selected level {}", Index);
  CurrentLevel = Index;
  Track::choose_world(grid_world);
  Track::choose_level(Index);
  if (UIManager::Obj) UIManager::Obj->ShowLoadingPage();
  scenes::load(std::string{level_scene});
}

}  // namespace game
