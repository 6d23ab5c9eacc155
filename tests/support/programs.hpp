#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

namespace game {

struct Outcome {
  int status = 0;
  /// Standard output and standard error together.
  std::string output;

  /// The end of the output, which is where a failure shows.
  std::string tail() const { return output.substr(output.size() - std::min<size_t>(output.size(), 3000)); }
};

/// A built program's path, quoted for a shell.
std::string program(std::string_view name);
Outcome run_shell(const std::string& command);
/// Plays a script in skarvo-drive, which also sees tests/scenes. `options` are its command line.
Outcome play(std::string_view script, std::string_view options = "");

}  // namespace game

/// Plays the script and fails the test, showing the output's end, unless every command worked.
#define EXPECT_PLAYS(...)                                      \
  do {                                                         \
    const ::game::Outcome outcome = ::game::play(__VA_ARGS__); \
    EXPECT_EQ(outcome.status, 0) << outcome.tail();            \
  } while (false)
