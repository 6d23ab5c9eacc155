/*
 * Runs the panels that close a ride, from their staged entrances to the ways out. Enabling a panel
 * starts its entrance, and on the complete panel it also clears the save point and any daily
 * challenge. The ways out put the time scale back to 1 and reload the scene, return to the editor,
 * or load the hub. `Anim2` is the delayed last stage of the complete panel's entrance.
 */
#include "game/level_play/ride/end_panels.hpp"

#include "game/editor/scene/editor_level_controller.hpp"
#include "game/editor/scene/main_view.hpp"
#include "game/editor/store/level_store.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/hub_controller.hpp"
#include "game/menus/hub/level_page.hpp"
#include "game/services/daily/daily_challenge.hpp"

namespace game {
namespace {

constexpr Entrance sliding{.time = 0.5f};
constexpr Entrance growing{.time = 1, .delay = 0.5f, .stagger = 0.2f};
constexpr Entrance popping{.time = 0.3f, .delay = 0.2f, .stagger = 0.1f, .ease = Ease::in_out_back};
constexpr float stamp_scale = 10;

constexpr int levels_between_shares = 5;
constexpr int last_level_without_coins_label = 10;

}  // namespace

static const Register<LevelComplte_Korvane, LevelFail_Korvane> registered;

void EndPanel::describe(Reflection<EndPanel>& r) {
  r.field("objectsType1", &EndPanel::objectsType1).field("objectsType2", &EndPanel::objectsType2);
  r.field("val", &EndPanel::val).field("textToShow", &EndPanel::textToShow);
  r.action("Open", &EndPanel::Open).action("Close", &EndPanel::Close);
  r.action("Replay", &EndPanel::Replay).action("GoHome", &EndPanel::GoHome);
}

void EndPanel::Close() {
  object().hide();
  // The time scale is global, so whatever follows the panel would inherit a stopped or slowed game
  // without this.
  game_time::set_scale(1);
}

void EndPanel::Replay() {
  Close();
  scenes::reload();
}

void EndPanel::GoHome() { GameController::GoHome(); }

void LevelComplte_Korvane::describe(Reflection<LevelComplte_Korvane>& r) {
  using L = LevelComplte_Korvane;
  r.base<EndPanel>();
  r.field("objectsType3", &L::objectsType3).field("objectsType4", &L::objectsType4);
  r.field("objectsType5", &L::objectsType5).field("objectsType6", &L::objectsType6);
  r.field("dailyChallangeObject", &L::dailyChallangeObject).field("canShare", &L::canShare);
  r.action("RetryLevelEditor", &L::RetryLevelEditor).action("Publish", &L::Publish);
  r.action("NextLevel", &L::NextLevel).action("Shareit", &L::Shareit).action("InviteFriends", &L::InviteFriends);
}

void LevelComplte_Korvane::Open() {
  EndPanel::Open();
  // Levels 5, 10, 15 and so on switch the toggle on. On other levels it keeps its state; it is not
  // switched off.
  if (canShare && LevelSelection_Korvane::SelectedLevel % levels_between_shares == 0) canShare->set_on(true);
}

void return_to_level_selection() {
  // The start page is chosen before the load, because the hub is what reads it.
  AllMenuController_Korvane::startwithPage = AllMenuController_Korvane::level_selection;
  GameController::starsCollected = 0;
  GameController::GoHome();
}

void LevelComplte_Korvane::RetryLevelEditor() {
  // While this flag is set, `LevelFinishTrigger` ignores the bike, so the next test ride could not
  // finish.
  LevelEditorController::isLevelCompleted = false;
  if (MainView::mee) MainView::mee->gotoEditScene();
  Close();
}

void LevelComplte_Korvane::Publish() {
  if (LevelParser::mee) LevelParser::mee->saveToServer(false);
}

void LevelComplte_Korvane::on_enable() {
  play_entrance();
  // The save point is static. Left in place, it would carry over from the won ride into the next
  // one.
  GameController::savepoint = no_save_point;
  if (DailyChallangePage_QX::isDailyChalLevelPlaying) end_daily_challenge();
  if (const Ref<Object> label = entry(objectsType2, coins_label)) {
    // Level 10 still gets an empty label; level 11 is the first to show the text.
    label->require<Text>().text =
        LevelSelection_Korvane::SelectedLevel > last_level_without_coins_label ? "+coins" : "";
  }
}

void LevelComplte_Korvane::play_entrance() {
  slide_in(objectsType1, Axis::y, val, {.time = 0.5f, .delay = 0.5f});
  grow_in(objectsType2, growing);
  grow_in(objectsType3, popping);
  fade_in(objectsType4, {.time = 0.5f, .delay = 2});
  slide_in(objectsType5, Axis::x, -val, sliding);
  // The stamped group stays out of sight until `Anim2` activates it.
  set_all_active(objectsType6, false);
  // The wait grows with the number of popping parts: four of them give 0.2 + 0.1 × 4 = 0.6 s, so
  // the stamp comes after the last one has begun.
  after(popping.delay + popping.stagger * static_cast<float>(objectsType3.size()), &LevelComplte_Korvane::Anim2);
}

void LevelComplte_Korvane::end_daily_challenge() {
  if (const Ref<Object> badge = entry(objectsType2, regular_badge)) badge->hide();
  if (dailyChallangeObject) dailyChallangeObject->show();
  // `GameController::UnlockNextLevel` reads this flag to keep a daily challenge from opening a
  // level, so it must not be cleared before that has run.
  DailyChallangePage_QX::isDailyChalLevelPlaying = false;
  DailyChallengeTimer::DailyChallangeActive = false;
}

void LevelComplte_Korvane::Anim2() {
  if (textToShow) textToShow->text = dice().pick(BadgeNames);
  set_all_active(objectsType6, true);
  grow_in(objectsType6, {.time = 0.2f, .ease = Ease::in_out_back}, stamp_scale);
}

void LevelFail_Korvane::on_enable() {
  // The entrances below do not ask for real time, as the pause panel's does, so a time scale of 0
  // would hold them still.
  game_time::set_scale(1);
  slide_in(objectsType1, Axis::x, -val, sliding);
  grow_in(objectsType2, growing);
  // `std::exchange` returns the old value, so a title is drawn on the first showing only. Without
  // a text the flag stays false.
  if (textToShow && !std::exchange(title_drawn_, true)) textToShow->text = dice().pick(failText);
}

}  // namespace game
