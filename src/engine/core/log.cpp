/*
 * Holds the sink and the verbose flag shared by the whole program, and prints to standard error,
 * as log or error, while the sink is empty.
 */
#include "engine/core/log.hpp"

#include <cstdio>

namespace engine::log {
namespace {

Sink current_sink;
bool is_verbose = false;

}  // namespace

void set_sink(Sink sink) { current_sink = std::move(sink); }
void set_verbose(bool verbose) { is_verbose = verbose; }
bool verbose() { return is_verbose; }

void write(Level level, std::string_view line) {
  if (current_sink) return current_sink(level, line);
  std::fputs(fmt::format("{}: {}\n", level == Level::debug ? "log" : "error", line).c_str(), stderr);
}

}  // namespace engine::log
