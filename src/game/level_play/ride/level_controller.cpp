/*
 * Decides how a ride ends and what it earns. Static notify functions raise events, and the
 * controller enabled in the scene handles them: a finish banks the score, then either unlocks,
 * celebrates and pays or leads to the fail page, while a fail lowers the level's worth and opens
 * the resume countdown. Ride state is static so that it can outlive a scene reload, which is why
 * starting and enabling must reset it.
 */
#include "game/level_play/ride/level_controller.hpp"

#include "game/foundation/flow/loading_screen.hpp"
#include "game/foundation/flow/singletons.hpp"
#include "game/foundation/storage/player_prefs.hpp"
#include "game/garage/coin_wallet.hpp"
#include "game/level_play/pages/level_pages.hpp"
#include "game/level_play/ride/celebration.hpp"
#include "game/level_play/ride/pause_panel.hpp"
#include "game/level_play/ride/resume_countdown.hpp"
#include "game/menus/hub/level_page.hpp"
#include "game/menus/hub/level_strip.hpp"
#include "game/menus/hub/main_menu.hpp"
#include "game/menus/hub/world_page.hpp"
#include "game/menus/pages/level_grid.hpp"
#include "game/menus/pages/loading_page.hpp"
#include "game/riding/bike_spawner.hpp"
#include "game/services/daily/daily_challenge.hpp"

namespace game {
namespace {

using Prefs = PlayerPrefManager;

constexpr int coins_per_level = 500;
constexpr int fail_penalty = 100;
// Long enough for the celebration: its bursts start 0.3 s apart, the third about 0.6 s in, well
// before the page opens.
constexpr float end_page_delay = 2.2f;
constexpr float finish_height = 6;  // of the finish line's origin above the road
/// How far before the finish each burst goes off.
constexpr std::array<float, celebration_bursts> zpos{3, 4, 5};

// Levels count from 1 and the tables from 0, so level 30 uses index 29. A level outside the 30
// entries, such as 0 or 31, uses the first entry.
int score_index() {
  const int index = LevelSelection_Korvane::SelectedLevel - 1;
  return has_index(GameController::fixedscores, index) ? index : 0;
}

}  // namespace

static const Register<GameController> registered;

void GameController::describe(Reflection<GameController>& r) {
  using G = GameController;
  r.field("levelFailRef", &G::levelFailRef).field("lvlCompleteScriptRef", &G::lvlCompleteScriptRef);
  r.field("pauseScriptRef", &G::pauseScriptRef).field("_resumepage", &G::_resumepage);
  r.field("_loadingpage", &G::_loadingpage).field("summaryTxts", &G::summaryTxts);
  r.field("StuntTargetText", &G::StuntTargetText).field("stunthelppage", &G::stunthelppage);
  r.field("StuntHelpImg", &G::StuntHelpImg).field("WheelyHelpImg", &G::WheelyHelpImg);
  r.action("ShowStuntHelp", &G::ShowStuntHelp).action("HideStuntPage", &G::HideStuntPage);
  r.action("NotifyLevelFail", &G::NotifyLevelFail).action("GoHome", &G::GoHome).action("moreGames", &G::moreGames);
}

void GameController::on_start() {
  Instance = this;
  IsresumePage = false;
  InGameUIManager::isFromIngame = true;
  // The resume flag is used up here. A ride resumed after a crash keeps its stunts, and the one
  // after it counts from 0 unless it is resumed too.
  if (!std::exchange(resumes_ride, false)) StuntDone = 0;
  ShowStuntTarget();
}

void GameController::on_enable() {
  // The events are static and outlive this object, so each handler added here has to be removed in
  // `on_disable`.
  levelFailEvent.add(*this, &GameController::levelFailed);
  levelCompleteEvent.add(*this, &GameController::levelCompleted);
  isLevelCompleted = false;
  has_failed = false;
}

void GameController::on_disable() {
  levelFailEvent.remove(*this, &GameController::levelFailed);
  levelCompleteEvent.remove(*this, &GameController::levelCompleted);
}

// Level 5 reads index 4 and asks for 2 stunts; level 9 reads index 8 and asks for none.
int GameController::stunt_target() { return entry_or_first(StuntTarget, LevelselectionPage::CurrentLevel - 1); }

void GameController::ShowStuntTarget() {
  if (!StuntTargetText) return;
  // With a target of 0 the whole counter panel is hidden, not just its text.
  if (Object* panel = StuntTargetText->object().parent(); panel && stunt_target() == 0) panel->hide();
  StuntTargetText->text = fmt::format("{}/{}", StuntDone, stunt_target());
}

void GameController::ShowStuntHelp(bool isStunt) {
  // Leaving before the time scale is touched matters: without a page there would be nothing to
  // close, and the game would stay stopped.
  if (!stunthelppage) return;
  StuntHelpImg->set_active(isStunt);
  WheelyHelpImg->set_active(!isStunt);
  if (isStunt) isstuntHelp = true;
  game_time::set_scale(0);
  stunthelppage->show();
}

void GameController::HideStuntPage() {
  game_time::set_scale(1);
  if (stunthelppage) stunthelppage->hide();
  // The flag is cleared as it is read, so only the stunt help, not the wheelie help, leads on to
  // `ShowStunt`.
  if (std::exchange(isstuntHelp, false) && BikeUpgrade::Instance) BikeUpgrade::Instance->ShowStunt();
}

void GameController::NotifyLevelComplete(Vec3 position) {
  // Effects belong on the road, 6 below the line's origin: an origin at height 8 gives 2. This has
  // to be set before the events, since the celebration they start reads it.
  lcEffectsPos = position - y_axis * finish_height;
  log::debug("pos to celebrate");
  _EventManager::OnLevelPassed.raise();
  levelCompleteEvent.raise();
}

void GameController::levelCompleted() {
  if (isLevelCompleted) return;
  play_finish_sounds();
  // Sets `isLevelCompleted`, which makes the guard above stop a second event from banking and
  // paying again.
  StopCamera();
  // A race ends here: no score, coins, unlocking or page from this controller.
  if (Menu_Korvane::IsMultiPlayer) return;

  log::debug("lvcompleted......");
  // Must come before `DisplaySummary`, which shows the level score and total set here. It also
  // runs when too few stunts were done, so such a ride still scores, though it opens the fail page
  // and earns no coins.
  bank_score();
  if (StuntDone >= stunt_target()) {
    UnlockNextLevel();
    start(showLevelCompAnim());
    DisplaySummary();
    if (lvlCompleteScriptRef) lvlCompleteScriptRef->after(end_page_delay, &LevelCompletePage::Open);
  } else if (levelFailRef) {
    levelFailRef->after(end_page_delay, &LevelFailPage::Open);
  }
  log::debug("--- totalLevelUnlocked{}", Prefs::getIntVal(Prefs::levelsUnlocked, 1));
}

void GameController::bank_score() {
  // Pays what the level is worth now and restores its full worth. Level 2 is worth 1500; after one
  // fail a finish pays 1400 and sets it back to 1500.
  LvlScore = std::exchange(levelscores[score_index()], fixedscores[score_index()]);
  TotalScore = saturating_add(Prefs::getIntVal(Prefs::totalScore, 0), LvlScore);
  Prefs::setIntVal(Prefs::totalScore, TotalScore);
}

void GameController::UnlockNextLevel() {
  // A level of the page screens opens the next on their own grid, through its complete page.
  if (InGameUIManager::Obj) return;
  using Strip = CreateLevelButtons_QX;
  // The first key serves unless world 1 or 2 is selected. Those worlds also set the level total,
  // which has to happen before the count below is worked out.
  std::string_view world_key = Prefs::levelsUnlocked;
  if (SelectWorld_QX::selectedWorld == 1) {
    world_key = Prefs::levels_Wa_Unlocked;
    Strip::totalLevelsInGame = Strip::totalLevelsInGameW1;
  } else if (SelectWorld_QX::selectedWorld == 2) {
    world_key = Prefs::levels_Wb_Unlocked;
    Strip::totalLevelsInGame = Strip::totalLevelsInGameW2;
  }

  // As the level strip shows it, so that a spoilt count still opens the level after the highest one shown.
  int unlocked = unlocked_levels(SelectWorld_QX::selectedWorld, Strip::totalLevelsInGame);
  const bool won_the_highest = unlocked == LevelSelection_Korvane::SelectedLevel;
  // Only winning the highest open level opens another. With 7 open, winning level 7 gives 8 and
  // replaying level 3 leaves 7. The count never passes the world's total, and a daily challenge
  // does not raise it.
  if (won_the_highest && unlocked < Strip::totalLevelsInGame && !DailyChallangePage_QX::isDailyChalLevelPlaying) {
    ++unlocked;
  }
  log::debug("lvl unlocked{}", unlocked);
  Prefs::setIntVal(Prefs::levelsUnlocked, unlocked);
  Prefs::setIntVal(world_key, unlocked);
}

void GameController::DisplaySummary() {
  // Level 3 pays 3 × 500 = 1500 coins. The payment is made on each call, so call this once per
  // finish.
  const int coins = LevelselectionPage::CurrentLevel * coins_per_level;
  const std::array figures{LvlScore, coins, Prefs::getIntVal(Prefs::totalScore, 0)};
  for (int i = 0; i < count_of(figures); ++i) {
    if (const Ref<Text> label = entry(summaryTxts, i)) label->text = to_text(figures[i]);
  }
  StoreManager::ADDCOINS(coins);
}

// The opening effect comes first, then bursts 3, 4 and 5 units before the finish, with a pause
// after each. A missing effect is skipped without breaking the rhythm.
Routine GameController::showLevelCompAnim() {
  place_opening_effect(lcEffectsPos - Vec3{3, -1, 0});
  for (int i = 0; i < celebration_bursts; ++i) {
    const Object* burst = place_burst(i, lcEffectsPos - x_axis * zpos[i]);
    if (burst) log::debug(">>>>{}>>>>>{}", i, burst->name());
    co_await seconds(0.3f);
  }
}

void GameController::ShowStartEffect(Vec3 posi) {
  start(LevelStartEffect());
  lcEffectsPos = posi;
}

Routine GameController::LevelStartEffect() {
  for (int i = 0; i < celebration_bursts; ++i) {
    place_burst(i, lcEffectsPos - Vec3{3, 0.3f, 0});
    co_await seconds(0.2f);
  }
}

void GameController::NotifyLevelFail() {
  log::debug("Notifying level fail..");
  // A crash after the finish does not undo the win.
  if (!isLevelCompleted) levelFailEvent.raise();
}

void GameController::levelFailed() {
  // Further crashes during the countdown are dropped, so one crash costs one penalty and opens one
  // page.
  if (IsresumePage) return;
  log::debug("-- level failed {}", LevelSelection_Korvane::SelectedLevel);
  IsresumePage = true;
  has_failed = true;
  if (_resumepage) _resumepage->Open();

  const int full = fixedscores[score_index()];
  int& score = levelscores[score_index()];
  // The worth falls by 100 a fail but not below half. Level 1 goes from 1000 to 900 and stops at
  // 500 after five fails.
  score = std::clamp(score - fail_penalty, full / 2, full);
}

void GameController::ShowLevelFialPage() {
  if (levelFailRef) levelFailRef->Open();
  play_fail_sounds();
}

// Setting the completed flag also shuts out a later finish or fail of the same race.
void GameController::LevelFailed() {
  if (isLevelCompleted) return;
  play_finish_sounds();
  StopCamera();
}

void GameController::ShowLoadingPage() {
  if (_loadingpage) _loadingpage->Open();
}

void GameController::GoHome() { loading::LoadTheLevel("MENU_KORVANE"); }

}  // namespace game
