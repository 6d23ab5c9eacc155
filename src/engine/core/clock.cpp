/*
 * Reads the local wall clock, or a replacement source when one is set, and converts its readings
 * to and from text. Parsing relies on formatting to check its result.
 */
#include "engine/core/clock.hpp"

#include <fmt/core.h>

#include <ctime>

#include "engine/core/text.hpp"

namespace engine {
namespace {

namespace chrono = std::chrono;

std::function<DateTime()> replacement;

DateTime machine_time() {
  const auto now = chrono::system_clock::now();
  const std::time_t whole_seconds = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole_seconds, &local);
  // Shifts the count since the epoch by the zone's offset at that moment: with 3600 seconds, 12:00
  // UTC becomes 13:00.
  return DateTime{chrono::floor<chrono::microseconds>(now.time_since_epoch()) + chrono::seconds{local.tm_gmtoff}};
}

}  // namespace

// Rounding down instead of towards zero puts times before 1970 on the right day.
chrono::year_month_day date_of(DateTime time) { return chrono::year_month_day{chrono::floor<chrono::days>(time)}; }

chrono::hh_mm_ss<chrono::seconds> time_of_day(DateTime time) {
  return chrono::hh_mm_ss{chrono::floor<chrono::seconds>(time - chrono::floor<chrono::days>(time))};
}

std::string format_date_time(DateTime time) {
  const auto date = date_of(time);
  const auto clock = time_of_day(time);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> parse_date_time(std::string_view text) {
  // Also keeps every `substr` below within the text.
  if (text.size() != std::string_view{"YYYY-MM-DD HH:MM:SS"}.size()) return {};
  const auto part = [&](size_t at, size_t digits) { return parse<int>(text.substr(at, digits)).value_or(0); };
  const chrono::local_days day{chrono::year{part(0, 4)} / part(5, 2) / part(8, 2)};
  // A 30 February 2023 becomes 2 March here, so the comparison below rejects it.
  const DateTime time = day + chrono::hours{part(11, 2)} + chrono::minutes{part(14, 2)} + chrono::seconds{part(17, 2)};
  // Wrong separators, letters and parts out of range all fail to read back the same.
  if (format_date_time(time) != text) return {};
  return time;
}

DateTime local_clock::now() { return replacement ? replacement() : machine_time(); }
void local_clock::replace(std::function<DateTime()> source) { replacement = std::move(source); }

}  // namespace engine
