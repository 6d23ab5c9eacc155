/*
 * Keeps points in time as text in the settings, and measures and prints the spans between them.
 */
#include "game/services/stored_time.hpp"

namespace game {

std::optional<DateTime> stored_time(std::string_view key) { return parse_date_time(settings::get_string(key)); }

void store_time(std::string_view key, DateTime time) { settings::set_string(key, format_date_time(time)); }

TimeSpan time_since_stored(std::string_view key) {
  if (!settings::has(key)) {
    log::debug("Not saved time..");
    return {};
  }
  const std::optional<DateTime> time = stored_time(key);
  // The result is negative when the stored time lies ahead of the clock.
  return time ? local_clock::now() - *time : std::chrono::days{1};
}

// Fractions are kept: 90 minutes give 1.5.
double total_hours(TimeSpan span) { return std::chrono::duration<double, std::chrono::hours::period>{span}.count(); }

std::string span_text(TimeSpan span) {
  const std::chrono::hh_mm_ss parts{span};
  const auto hours = parts.hours().count();
  // The parts hold absolute values, so the sign is written separately: minus 90 minutes gives
  // "-01:30:00".
  return fmt::format("{}{}{:02}:{:02}:{:02}", parts.is_negative() ? "-" : "",
                     hours < 24 ? "" : fmt::format("{}.", hours / 24), hours % 24, parts.minutes().count(),
                     parts.seconds().count());
}

}  // namespace game
