#pragma once

#include "game/prelude.hpp"

namespace game {

using TimeSpan = DateTime::duration;

/// Nothing when the key is missing or its text cannot be read.
std::optional<DateTime> stored_time(std::string_view key);
void store_time(std::string_view key, DateTime time);
/// How long ago the stored time was. A missing one is no time ago, and an unreadable one a day.
TimeSpan time_since_stored(std::string_view key);

double total_hours(TimeSpan span);
/// "1.02:03:04", without the days when there are none.
std::string span_text(TimeSpan span);

}  // namespace game
