/*
 * Carries out what follows the finish of a test ride. NotifyLevelComplete raises an event that
 * reaches levelCompleted while the controller is enabled; that moves the level board on, adds
 * LvlScore to the stored total, and starts the sounds, the bursts and the delayed panel. The scene
 * reaches the summary and the ways out through the reflected actions.
 */
#include "game/editor/scene/editor_level_controller.hpp"

#include "game/editor/pages/level_board.hpp"
#include "game/editor/pages/user_level_pages.hpp"
#include "game/editor/scene/editor_pause.hpp"
#include "game/foundation/storage/player_prefs.hpp"
#include "game/level_play/ride/celebration.hpp"
#include "game/level_play/ride/end_panels.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/level_play/ride/pause_panel.hpp"

namespace game {
namespace {

using Prefs = PlayerPrefManager;

constexpr float panel_delay = 1.5f;
/// How far before the finish each burst goes off.
constexpr std::array<float, celebration_bursts> zpos{3, 1.5f, 0};

void unlock_next_board_level() {
  using Board = SliderControlVertical;
  log::debug("editor complete.... {}", to_text(Board::levelboardopened));
  // With 3 stored, finishing level 3 makes both numbers 4, while replaying level 2 changes
  // nothing.
  if (!Board::levelboardopened || Board::currentlevel_editor < Prefs::getIntVal(Prefs::Editor_levelsplayed, 1)) return;
  Prefs::setIntVal(Prefs::Editor_levelsplayed, ++Board::currentlevel_editor);
  // Clearing the flag keeps a second finish from moving the board on again.
  Board::levelboardopened = false;
}

// A total near the largest int stays there instead of wrapping to a negative number.
int total_with(int score) { return saturating_add(Prefs::getIntVal(Prefs::totalScore, 0), score); }

}  // namespace

static const Register<LevelEditorController> registered;

void LevelEditorController::describe(Reflection<LevelEditorController>& r) {
  using L = LevelEditorController;
  r.field("lvlCompleteScriptRef", &L::lvlCompleteScriptRef).field("pauseScriptRef", &L::pauseScriptRef);
  r.field("publishScriptRef", &L::publishScriptRef).field("summaryTxts", &L::summaryTxts);
  r.action("Continue_UserLevel", &L::Continue_UserLevel).action("GoHome", &L::GoHome);
  r.action("DisplaySummary", &L::DisplaySummary).action("CheckBack", &L::CheckBack).action("moreGames", &L::moreGames);
}

void LevelEditorController::on_enable() {
  levelFailEvent.add(*this, &LevelEditorController::levelFailed);
  levelCompleteEvent.add(*this, &LevelEditorController::levelCompleted);
  isLevelCompleted = false;
}

// The events are static and outlive this object, so each add in on_enable needs its remove here.
void LevelEditorController::on_disable() {
  levelFailEvent.remove(*this, &LevelEditorController::levelFailed);
  levelCompleteEvent.remove(*this, &LevelEditorController::levelCompleted);
}

// The argument is ignored, so the panel opens whichever way the app's state changed, unless the
// level is already complete.
void LevelEditorController::on_app_paused(bool) {
  if (!isLevelCompleted && pauseScriptRef) pauseScriptRef->Open();
}

void LevelEditorController::NotifyLevelComplete(Vec3 position) {
  // The position is stored before the event is raised, because celebrate() reads it.
  lcEffectsPos = position;
  log::debug("pos to celebrate");
  levelCompleteEvent.raise();
}

void LevelEditorController::levelCompleted() {
  unlock_next_board_level();
  TotalScore = total_with(LvlScore);
  Prefs::setIntVal(Prefs::totalScore, TotalScore);
  play_finish_sounds();
  lvlCompleteScriptRef->after(panel_delay, &LevelComplte_Korvane::Open);
  start(celebrate());
  isLevelCompleted = true;
}

Routine LevelEditorController::celebrate() {
  // Subtracting -3 raises the effect: a finish at (50, 0) puts it at (47, 3).
  place_opening_effect(lcEffectsPos - Vec3{zpos[0], -3, 0});
  for (int i = 0; i < celebration_bursts; ++i) {
    // With the finish at x = 50 the bursts go off at 47, 48.5 and 50.
    place_burst(i, lcEffectsPos - x_axis * zpos[i]);
    co_await seconds(0.5f);
  }
}

void LevelEditorController::levelFailed() {
  log::debug("-- level failed");
  play_fail_sounds();
}

void LevelEditorController::ShowPublish(const std::string& code) {
  publishScriptRef->Open();
  publishScriptRef->ShowPublishedCode(code);
}

void LevelEditorController::Continue_UserLevel() { return_to_user_levels(); }
void LevelEditorController::GoHome() { GameController::GoHome(); }

void LevelEditorController::DisplaySummary() {
  // Each call draws a new score. The total below is worked out for display and not stored;
  // levelCompleted does the storing.
  LvlScore = dice().whole(100, 500);
  const std::array<std::string, 3> lines{fmt::format("Level Score :   {}", LvlScore), "FLips :    0",
                                         fmt::format("Total Score :   {}", total_with(LvlScore))};
  for (int i = 0; i < count_of(lines); ++i) {
    if (const Ref<Text> label = entry(summaryTxts, i)) label->text = lines[i];
  }
}

}  // namespace game
