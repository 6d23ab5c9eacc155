/*
 * Starts the game as a separate process again and again, and times each start from the spawn to
 * the moment its log tells of the first picture. The game's stderr comes back through a pipe,
 * which the benchmark reads as the clock runs; the process is then ended and waited for before the
 * next start.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "support.hpp"

extern char** environ;

namespace bench {
namespace {

/// The game itself in a real window, from its start to its first picture, with its files already in memory. Needs a
/// display: run it under xvfb-run.
void WarmStart(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("there is no display");
  const std::string game = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "skarvo").string();
  const std::filesystem::path data = std::filesystem::temp_directory_path() / fmt::format("skarvo-start-{}", getpid());
  std::filesystem::create_directories(data);
  // The awaited sentence is a debug line, so it needs --verbose. The data folder carries this
  // process's id and serves all the starts, apart from a player's own progress.
  std::vector<std::string> words{game, "--verbose", "--size", "1280x720", "--data", data.string()};
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  Timings starts;
  for (auto _ : state) {
    int pipe_ends[2];
    // Close-on-exec keeps both pipe ends out of the game; only the copy made on its stderr stays
    // open there.
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) return state.SkipWithError("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
    pid_t game_process = 0;
    std::string said;
    starts.measure([&] {
      posix_spawn(&game_process, game.c_str(), &actions, nullptr, arguments.data(), environ);
      // With this end still open here, read would never report the end of the stream if the game
      // quit early.
      close(pipe_ends[1]);
      std::array<char, 4096> chunk{};
      // Searches all the text so far, as the sentence may be split between two chunks.
      for (ssize_t count; said.find("the first picture is shown") == std::string::npos &&
                          (count = read(pipe_ends[0], chunk.data(), chunk.size())) > 0;) {
        said.append(chunk.data(), static_cast<size_t>(count));
      }
    });
    posix_spawn_file_actions_destroy(&actions);
    kill(game_process, SIGTERM);
    waitpid(game_process, nullptr, 0);
    close(pipe_ends[0]);
    if (said.find("the first picture is shown") == std::string::npos) return state.SkipWithError(said.c_str());
  }
  std::filesystem::remove_all(data);
  starts.report(state, "start");
}
BENCHMARK(WarmStart)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
