/*
 * Offers one challenge a day and starts its ride. Daily_New compares the stored due time with the
 * clock and leaves the answer in the shared flag DailyChallangeActive, which the page reads a
 * moment after opening to pick one of its two objects. Starting the ride runs the check again, so
 * the offer is used up before the level begins.
 */
#include "game/services/daily/daily_challenge.hpp"

#include "game/foundation/storage/player_prefs.hpp"
#include "game/garage/hub/garage_page.hpp"
#include "game/menus/hub/level_page.hpp"
#include "game/menus/hub/level_strip.hpp"
#include "game/menus/hub/world_page.hpp"

namespace game {
namespace {

constexpr std::string_view due_key = PlayerPrefManager::dailyCTime;
constexpr int lowest_level = 5;
constexpr TimeSpan one_day = std::chrono::days{1};

}  // namespace

static const Register<Daily_New, DailyChallangePage_QX, DailyChallengeTimer> registered;

void Daily_New::CheckAvailability() {
  const std::string due = PlayerPrefManager::getStrVal(due_key, "");
  log::debug("---  {}", due);
  // With no time stored the challenge is offered without starting the clock; OpenUpgrade does
  // that.
  if (!due.empty()) return ValidateDailyTime();
  DailyChallengeTimer::DailyChallangeActive = true;
}

void Daily_New::ValidateDailyTime() {
  const DateTime now = local_clock::now();
  // Reached from OpenUpgrade on the first ride: the new due time is a day ahead, so the flag turns
  // false below.
  if (!PlayerPrefManager::hasKey(due_key)) store_time(due_key, now + one_day);
  // A stored time that cannot be read counts as reached, so the challenge is offered again rather than lost.
  remainingTime = stored_time(due_key).value_or(now) - now;
  log::debug(" remainig time span {} Days{} hrs {}", span_text(remainingTime), remainingTime / one_day,
             total_hours(remainingTime));

  DailyChallengeTimer::DailyChallangeActive = remainingTime <= TimeSpan::zero();
  // The flag stays true for the page while the stored time already points a day ahead, so the next
  // check within that day finds the challenge spent.
  if (DailyChallengeTimer::DailyChallangeActive) return store_time(due_key, now + one_day);

  // Whole days are taken off to keep the hours below 24. The parts are not padded, so 2 h 5 min 9
  // s reads 2:5:9.
  const std::chrono::hh_mm_ss left{remainingTime % one_day};
  timeTxt->text = fmt::format("{}:{}:{}", left.hours().count(), left.minutes().count(), left.seconds().count());
  if (!PlayerPrefManager::hasKey(PlayerPrefManager::Editor_levelsplayed)) {
    PlayerPrefManager::setIntVal(PlayerPrefManager::Editor_levelsplayed, 1);
  }
}

void DailyChallangePage_QX::describe(Reflection<DailyChallangePage_QX>& r) {
  using Self = DailyChallangePage_QX;
  r.base<HubPage>().field("upgradeScriptRef", &Self::upgradeScriptRef).field("dailyTimerRef", &Self::dailyTimerRef);
  r.field("YesPop", &Self::YesPop).field("NoPop", &Self::NoPop);
  r.field("lvlImage", &Self::lvlImage).field("level_label", &Self::level_label);
  r.action("OpenUpgrade", &Self::OpenUpgrade);
}

void DailyChallangePage_QX::Open() {
  dailyChalLevel = dice().whole(lowest_level, CreateLevelButtons_QX::totalLevelsInGameW1 - 1);
  LevelSelection_Korvane::SelectedLevel = dailyChalLevel;
  log::debug(" DC SelectedLevel {}", dailyChalLevel);
  level_label->text = fmt::format("Level {}", dailyChalLevel);
  menuScriptRef->Close();
  // Until the check, the last visit's play button would offer a spent challenge.
  set_all_active({YesPop, NoPop}, false);
  // The check only reads the flag that Daily_New sets when it is shown, so it has to come after
  // that.
  after(0.2f, &DailyChallangePage_QX::CheckPosibility);
  Page::Open();
}

void DailyChallangePage_QX::on_enable() {
  Menu_Korvane::IsMultiPlayer = false;
  play_entrance({.time = 1.5f}, {.time = 1, .delay = 0.5f});
  // The level was drawn from world 1's count, so the world must match.
  SelectWorld_QX::selectedWorld = 1;
}

void DailyChallangePage_QX::CheckPosibility() {
  YesPop->set_active(DailyChallengeTimer::DailyChallangeActive);
  NoPop->set_active(!DailyChallengeTimer::DailyChallangeActive);
}

void DailyChallangePage_QX::OpenUpgrade() {
  dailyTimerRef->ValidateDailyTime();
  isDailyChalLevelPlaying = true;
  upgradeScriptRef->GotoLvlFromWC();
}

bool DailyChallengeTimer::IsDayChanged() {
  GetFromLastTimer();
  return false;
}

}  // namespace game
