/*
 * Holds what the benchmarks share: one game session, the statistics of their timings, and the main
 * function. Main mounts the resources, builds and starts the session and only then runs the
 * benchmarks, which reach it through a pointer.
 */
#include "support.hpp"

#include <sys/resource.h>

#include <numeric>
#include <sstream>

#include "drive/script.hpp"
#include "game/prelude.hpp"

namespace bench {
namespace {

drive::Session* session = nullptr;

}  // namespace

drive::Session& game() { return *session; }

void play(std::string_view script) {
  std::istringstream lines{std::string{script}};
  drive::run_script(game(), lines);
}

void Timings::report(benchmark::State& state, std::string_view name) {
  // Without timings, size() - 1 below would wrap around.
  if (milliseconds_.empty()) return;
  std::ranges::sort(milliseconds_);
  for (const auto& [label, share] : {std::pair{"median", 0.5}, {"p99", 0.99}, {"max", 1.0}}) {
    // Rounds down to a real sample: of 300 sorted timings, the median is at index 149 and p99 at
    // 296.
    const auto rank = static_cast<size_t>(share * static_cast<double>(milliseconds_.size() - 1));
    state.counters[fmt::format("{}_{}_ms", name, label)] = milliseconds_[rank];
  }
}

double Timings::total() const { return std::accumulate(milliseconds_.begin(), milliseconds_.end(), 0.0); }

double peak_memory_mib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this figure in KiB.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  engine::resources::mount_installed();
  engine::resources::mount(TESTS_FOLDER "/scenes");
  std::ostream nowhere{nullptr};
  drive::Session session{{}, nowhere};
  bench::session = &session;
  session.start();
  benchmark::RunSpecifiedBenchmarks();
}
