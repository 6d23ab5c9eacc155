#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine::log {

enum class Level {
  debug,
  error,
  fault,  ///< a mistake in our own code or data; it fails any test or script that meets it
};

using Sink = std::function<void(Level, std::string_view)>;

/// Replaces the default sink, which writes to standard error. An empty sink restores it.
void set_sink(Sink sink);
void set_verbose(bool verbose);
bool verbose();
void write(Level level, std::string_view line);

/// Costs one test unless the log is verbose.
template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
  if (verbose()) write(Level::debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void fault(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::fault, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
