/*
 * Runs the level panel of a menu and, in a second class, builds the chosen level when its scene is
 * created. The two share no object: the panel writes the chosen number to the settings and
 * LevelsManager reads it back. Showing the panel opens the buttons up to the stored unlock count;
 * its start marks the next level and selects it, so a choice is stored before anything is tapped.
 * Levels and buttons both count from 0.
 */
#include "game/menus/template/level_selection.hpp"

#include "game/foundation/effects/endless_tweens.hpp"
#include "game/foundation/storage/data_manager.hpp"
#include "game/foundation/template/sound_players.hpp"
#include "game/garage/template/booster_store.hpp"
#include "game/level_play/template/level_driver.hpp"
#include "game/menus/template/main_menus.hpp"
#include "game/services/ads/ad_scheduler.hpp"

namespace game {
namespace {

constexpr float locked_away_time = 0.3f, panel_time = 0.4f;

// Does nothing when either end is not set, so a scene may leave out a panel.
void slide(const Ref<Object>& panel, const Ref<Object>& place, float time) {
  if (panel && place) move_to(*panel, {.xyz = place->position(), .time = time});
}

}  // namespace

static const Register<LevelSelection_ViewPresenter, LevelsManager> registered;

void LevelSelection_ViewPresenter::describe(Reflection<LevelSelection_ViewPresenter>& r) {
  using L = LevelSelection_ViewPresenter;
  r.field("btn_levels", &L::btn_levels).field("PlayButton", &L::PlayButton).field("Loading_Image", &L::Loading_Image);
  r.field("Level_Selection_Panel", &L::Level_Selection_Panel).field("Level_Locked_Panel", &L::Level_Locked_Panel);
  r.field("Objective_Panel", &L::Objective_Panel).field("_sampleCanvasPosition", &L::_sampleCanvasPosition);
  r.field("_sampleAwayPosition", &L::_sampleAwayPosition);
  r.field("Unlocked", &L::Unlocked).field("RecentlyUnlocked", &L::RecentlyUnlocked);
  r.action("Select_Level", &L::Select_Level).action("HoverSelection", &L::HoverSelection);
  r.action("Check_level_unlocked", &L::Check_level_unlocked);
  r.action("Ok_Pressed_LockedLevel", &L::Ok_Pressed_LockedLevel);
  r.action("OkPressed_ObjectivePanel", &L::OkPressed_ObjectivePanel);
  r.action("On_Back_Pressed", &L::On_Back_Pressed).action("OnSelectPress", &L::OnSelectPress);
  r.action("Onclick_Store", &L::Onclick_Store);
}

int LevelSelection_ViewPresenter::next_to_play() const {
  // A negative count is read as 0, and the last index is the limit: with 10 buttons, a count of 4
  // gives 4 and a count of 10 gives 9.
  const int unlocked = std::max(settings::get_int(_DataManager::_levelsUnlockedPrefKey), 0);
  return btn_levels.empty() ? unlocked : std::min(unlocked, count_of(btn_levels) - 1);
}

void LevelSelection_ViewPresenter::on_start() {
  game_time::set_scale(1);
  settings::set_int(_DataManager::_loadNoPrefKey, 0);
  log::debug("Level unlock value{}", settings::get_int(_DataManager::_levelsUnlockedPrefKey));
  const int next = next_to_play();
  if (const Ref<Button> marked = entry(btn_levels, next)) {
    if (auto* shake = marked->object().get<ShakeIt>()) shake->set_enabled(true);
    if (auto* image = marked->object().get<Image>()) image->sprite = RecentlyUnlocked;
  }
  // Until a level is tapped, "Drive" plays the marked one, not one that was replayed before.
  Select_Level(next);
  HoverSelection(next);
}

// Runs on each enable rather than once, so a count raised while the panel was hidden is taken up.
void LevelSelection_ViewPresenter::on_enable() {
  log::debug("Level selection shown");
  Check_level_unlocked();
}

// With every level open, every button is.
void LevelSelection_ViewPresenter::Check_level_unlocked() {
  const int unlocked = settings::get_int(_DataManager::_levelsUnlockedPrefKey);
  log::debug("LEVEL SELECTION VIEW PRESENTER -- Checking levels unlocked --- unlocked levels: {}", unlocked);
  // The loop starts at 1, as button 0 keeps the state the scene gives it. With 10 buttons, a count
  // of 3 opens 1 to 3 and a count of 10 stops at 9.
  for (int i = 1; i <= std::min(unlocked, count_of(btn_levels) - 1); ++i) {
    if (!btn_levels[i]) continue;
    btn_levels[i]->set_interactable(true);
    if (auto* image = btn_levels[i]->object().get<Image>()) image->sprite = Unlocked;
  }
}

void LevelSelection_ViewPresenter::Select_Level(int levelNo) {
  settings::set_int(_DataManager::_currentLevelNoPrefKey, levelNo);
  settings::save();
  log::debug("Selected Level no: {}", settings::get_int(_DataManager::_currentLevelNoPrefKey));
}

// Passing through every button leaves one mark at most: those before and after the current one are
// switched off. An index with no button clears the marks and leaves the play button as it was.
void LevelSelection_ViewPresenter::HoverSelection(int current) {
  for (int i = 0; i < count_of(btn_levels); ++i) {
    if (!btn_levels[i]) continue;
    if (Object* mark = btn_levels[i]->object().child(0)) mark->set_active(i == current);
    if (i != current) continue;
    if (PlayButton) PlayButton->object().show();
    SoundManagers::click();
  }
}

// Both slides start together; the locked panel is gone after 0.3 seconds and the level panel is in
// place after 0.4.
void LevelSelection_ViewPresenter::Ok_Pressed_LockedLevel() {
  slide(Level_Locked_Panel, _sampleAwayPosition, locked_away_time);
  slide(Level_Selection_Panel, _sampleCanvasPosition, panel_time);
}

void LevelSelection_ViewPresenter::OkPressed_ObjectivePanel() {
  _SoundManager::click();
  slide(Objective_Panel, _sampleAwayPosition, locked_away_time);
  slide(Level_Selection_Panel, _sampleCanvasPosition, panel_time);
}

void LevelSelection_ViewPresenter::On_Back_Pressed() {
  if (MenuManager::Instance) MenuManager::Instance->back_from(object());
}

void LevelSelection_ViewPresenter::OnSelectPress() {
  if (Loading_Image) Loading_Image->show();
  if (AdManager::_instance) AdManager::_instance->HideBanner();
}

void LevelSelection_ViewPresenter::Onclick_Store() {
  _SoundManager::click();
  // Opening through the menu's stack lets the store's way back lead here.
  if (MenuManager::Instance) MenuManager::Instance->open_over(object(), MenuManager::Instance->_storePanel->object());
}

void LevelsManager::describe(Reflection<LevelsManager>& r) {
  r.field("WorldSky", &LevelsManager::WorldSky).field("themes", &LevelsManager::themes);
  r.field("levels", &LevelsManager::levels).field("Level_obj", &LevelsManager::Level_obj);
}

// A stored level outside the list is read as the ride reads it.
void LevelsManager::on_create() {
  const Sky* sky = Sky::current();
  const Colour shade = sky ? sky->shade : Atmosphere{}.shade;
  log::debug("GOT NO: a d RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", shade.r, shade.g, shade.b, shade.a);
  // Sky and theme are the first of their lists for every level; only the track below follows the
  // chosen number.
  if (const Asset<Template> world_sky = entry(WorldSky, 0)) spawn(*world_sky);
  if (const Asset<Template> theme = entry(themes, 0)) _theme = spawn(*theme);
  // With no stored choice level 0 is asked for; the list's length is passed along so the result
  // can be fitted to it.
  DummyLvNo =
      gameplayController::level_to_play(settings::get_int(_DataManager::_currentLevelNoPrefKey, 0), count_of(levels));
  if (const Asset<Template> level = entry(levels, DummyLvNo)) gob = spawn(*level);
  if (const Ref<Object> shown = entry(Level_obj, 0)) shown->show();
}

}  // namespace game
