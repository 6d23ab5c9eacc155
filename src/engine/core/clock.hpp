#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A reading of the local wall clock.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

/// "YYYY-MM-DD HH:MM:SS"; fractions of a second are dropped.
std::string format_date_time(DateTime time);
std::optional<DateTime> parse_date_time(std::string_view text);
std::chrono::year_month_day date_of(DateTime time);
std::chrono::hh_mm_ss<std::chrono::seconds> time_of_day(DateTime time);

namespace local_clock {

DateTime now();
/// An empty source restores the machine's clock.
void replace(std::function<DateTime()> source);

}  // namespace local_clock
}  // namespace engine
