/*
 * Runs built programs through a shell and returns their output and exit status. A script is played
 * from a scratch folder of its own, and a journey is cut into scripts that share one data folder.
 */
#include "support/programs.hpp"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/game_test.hpp"

namespace game {

std::string program(std::string_view name) {
  // Looks beside the running test binary, so the working directory does not matter.
  return fmt::format("'{}'", (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string());
}

Outcome run_shell(const std::string& command) {
  // The redirection applies to the shell itself, so everything in `command` inherits it.
  FILE* pipe = popen(fmt::format("exec 2>&1; {}", command).c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start a shell");
  Outcome outcome;
  std::array<char, 4096> chunk{};
  while (const size_t count = std::fread(chunk.data(), 1, chunk.size(), pipe))
    outcome.output.append(chunk.data(), count);
  const int status = pclose(pipe);
  // A shell ended by a signal has no exit status and gives -1.
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

Outcome play(std::string_view script, std::string_view options) {
  const ScratchFolder folder;
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before the program reads it.
  std::ofstream{folder.path() / "script"} << script;
  return run_shell(fmt::format("cd '{}' && {} --mount '{}/scenes' {} script", folder.path().string(),
                               program("skarvo-drive"), TESTS_FOLDER, options));
}

Outcome play_journey(std::string_view journey, const std::filesystem::path& data) {
  struct Part {
    std::string options, script;
  };
  std::vector<Part> parts(1);
  std::istringstream lines{std::string{journey}};
  size_t number = 0;
  for (std::string line; std::getline(lines, line); ++number) {
    if (line.starts_with("#!")) parts.push_back({line.substr(2), std::string(number, '\n')});  // keeps line numbers
    parts.back().script += line + '\n';
  }
  Outcome whole;
  for (const auto& [options, script] : parts) {
    const Outcome part = play(script, fmt::format("--data '{}' {}", data.string(), options));
    whole.output += part.output;
    whole.status = part.status;
    if (part.status != 0) break;
  }
  return whole;
}

}  // namespace game
