#pragma once

#include "game/prelude.hpp"

// A moment kept in the stored settings, to the second.
namespace game {

using TimeSpan = DateTime::duration;
inline constexpr TimeSpan one_day = std::chrono::days{1};

inline double total_hours(TimeSpan span) { return std::chrono::duration<double, std::ratio<3600>>{span}.count(); }
/// "-1.02:03:04", without the days when there are none.
std::string span_text(TimeSpan span);

/// Nothing when it is missing or unreadable.
inline std::optional<DateTime> stored_time(std::string_view key) { return parse_date_time(settings::get_string(key)); }
inline void store_time(std::string_view key, DateTime time) { settings::set_string(key, format_date_time(time)); }
/// Zero when no time is stored; an unreadable one counts as a day ago.
TimeSpan time_since_stored(std::string_view key);

}  // namespace game
