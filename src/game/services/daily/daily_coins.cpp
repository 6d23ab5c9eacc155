/*
 * Works out the daily bonus and the level awards from a claim count, the time of the last claim
 * and the highest level paid.
 */
#include "game/services/daily/daily_coins.hpp"

namespace game {
namespace {

constexpr std::string_view claims_key = "BikeDay";

/// The index of the bonus that is due, if one is.
std::optional<int> due_day() {
  const TimeSpan waited = RCCoins::GetFromLastTimer();
  const int day = RCCoins::GetCurrentDay();
  if (!has_index(RCCoins::daycoins, day)) return {};
  // With no claim time stored the first bonus is due at once, whatever the count.
  if (!settings::has(RCCoins::keyy)) return 0;
  return waited >= std::chrono::days{1} ? std::optional{day} : std::nullopt;
}

}  // namespace

static const Register<RCCoins> registered;

int RCCoins::GetCurrentDay() { return std::max(settings::get_int(claims_key), 0); }

int RCCoins::CheckDailyCoins() { return entry(daycoins, due_day().value_or(-1)); }

int RCCoins::AddDailyCoins() {
  const std::optional<int> day = due_day();
  if (!day) return 0;
  settings::set_int(claims_key, *day + 1);
  // The day had to be taken before this, since a fresh claim time makes the bonus no longer due.
  StartTimer();
  return daycoins[*day];
}

int RCCoins::AddLevelCoins(int levelno) {
  if (!settings::has(levelkey)) settings::set_int(levelkey, 0);
  // Going from level 3 straight to 7 pays 2000 once; levels 4 to 6 then pay nothing.
  if (levelno <= std::max(settings::get_int(levelkey), 0)) return 0;
  settings::set_int(levelkey, levelno);
  return levelno == 1 ? 1000 : levelno == 2 ? 1500 : levelno <= 10 ? 2000 : 2500;
}

}  // namespace game
