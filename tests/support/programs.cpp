#include "support/programs.hpp"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "support/game_test.hpp"

namespace game {

std::string program(std::string_view name) {
  return fmt::format("'{}'", (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string());
}

Outcome run_shell(const std::string& command) {
  FILE* pipe = popen(fmt::format("exec 2>&1; {}", command).c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start a shell");
  Outcome outcome;
  std::array<char, 4096> chunk{};
  while (const size_t count = std::fread(chunk.data(), 1, chunk.size(), pipe))
    outcome.output.append(chunk.data(), count);
  const int status = pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

Outcome play(std::string_view script, std::string_view options) {
  const ScratchFolder folder;
  std::ofstream{folder.path() / "script"} << script;
  return run_shell(fmt::format("cd '{}' && {} --mount '{}/scenes' {} script", folder.path().string(),
                               program("skarvo-drive"), TESTS_FOLDER, options));
}

}  // namespace game
