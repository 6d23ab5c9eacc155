/*
 * Brings the level page in and guards the way from it to the garage. Enabling the page plays its
 * entrance and picks the title of the selected world, while the strip behind
 * levelButtonsCreatorRef decides whether SelectedLevel may be played. That answer is read in two
 * places: on a timer for the button, and again when the garage is asked for.
 */
#include "game/menus/hub/level_page.hpp"

#include "game/garage/hub/garage_page.hpp"
#include "game/menus/hub/level_strip.hpp"
#include "game/menus/hub/world_page.hpp"
#include "game/services/daily/daily_challenge.hpp"
#include "game/services/popups/hub_popups.hpp"

namespace game {

static const Register<LevelSelection_Korvane, CheckForActiveLvl_QX> registered;

void LevelSelection_Korvane::describe(Reflection<LevelSelection_Korvane>& r) {
  using Self = LevelSelection_Korvane;
  r.base<HubPage>().field("upgradeScriptRef", &Self::upgradeScriptRef).field("rateScriptRef", &Self::rateScriptRef);
  r.field("levelButtonsCreatorRef", &Self::levelButtonsCreatorRef).field("worldSelectionRef", &Self::worldSelectionRef);
  r.field("objs", &Self::objs).field("title", &Self::title).field("titleImgs", &Self::titleImgs);
  r.action("OpenWorldSelection", &Self::OpenWorldSelection).action("OpenUpgrade", &Self::OpenUpgrade);
  r.action("showrating", &Self::showrating);
}

void LevelSelection_Korvane::on_enable() {
  slide_in(objectsType1, Axis::y, moveValue, {.time = 1});
  slide_in(objectsType2, Axis::y, -moveValue, {.time = 1});
  fade_in(objectsType3, {.time = 0.5f});
  // The levels chosen from here are ordinary ones, so a daily challenge flagged earlier must not
  // carry over.
  DailyChallangePage_QX::isDailyChalLevelPlaying = false;
  // Worlds count from 1 and pictures from 0, so world 2 takes titleImgs[1].
  title->override_sprite = entry(titleImgs, SelectWorld_QX::selectedWorld - 1);
}

void LevelSelection_Korvane::OpenWorldSelection() {
  Close();
  worldSelectionRef->Open();
}

void LevelSelection_Korvane::OpenUpgrade() {
  // The button's state is polled and can lag behind the strip, so the level is checked again here.
  // The log prints 0 for playable.
  const bool playable = levelButtonsCreatorRef->is_playable(SelectedLevel);
  log::debug("SelectedLevel {} stats {}", SelectedLevel, playable ? 0 : 1);
  if (!playable) return;
  Close();
  upgradeScriptRef->Open();
}

void LevelSelection_Korvane::showrating() {
  log::debug("showrate");
  rateScriptRef->Open();
  rateScriptRef->AssignText("Rate to support");
}

void CheckForActiveLvl_QX::describe(Reflection<CheckForActiveLvl_QX>& r) {
  r.field("lvlBtnCreatorRef", &CheckForActiveLvl_QX::lvlBtnCreatorRef).field("btn", &CheckForActiveLvl_QX::btn);
}

void CheckForActiveLvl_QX::chkForActLvls() {
  btn->interactable = lvlBtnCreatorRef->is_playable(LevelSelection_Korvane::SelectedLevel);
}

}  // namespace game
