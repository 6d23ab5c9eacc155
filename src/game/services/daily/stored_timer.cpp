/*
 * Turns time spans into text and measures the time since a stored moment.
 */
#include "game/services/daily/stored_timer.hpp"

namespace game {

std::string span_text(TimeSpan span) {
  const std::chrono::hh_mm_ss parts{span};
  // hh_mm_ss holds the size and the sign apart, so -26:03:04 gives 26 / 24 = 1 day and 26 % 24 = 2
  // hours.
  const auto days = parts.hours() / one_day;
  return fmt::format("{}{}{:02}:{:02}:{:02}", parts.is_negative() ? "-" : "", days > 0 ? fmt::format("{}.", days) : "",
                     parts.hours().count() % 24, parts.minutes().count(), parts.seconds().count());
}

TimeSpan time_since_stored(std::string_view key) {
  if (!settings::has(key)) {
    log::debug("Not saved time..");
    return {};
  }
  const auto time = stored_time(key);
  return time ? local_clock::now() - *time : one_day;
}

}  // namespace game
