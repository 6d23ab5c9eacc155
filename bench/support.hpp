#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>
#include <vector>

#include "drive/session.hpp"

namespace bench {

/// The one headless game that all benchmarks share. It has been through its first scene, and prints nothing.
drive::Session& game();
/// Runs driver commands in it.
void play(std::string_view script);

/// Collects the lengths of many short pieces of work.
class Timings {
 public:
  template <class Work>
  void measure(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    milliseconds_.push_back(
        std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count());
  }
  /// Adds NAME_median_ms, NAME_p99_ms and NAME_max_ms to the benchmark's counters.
  void report(benchmark::State& state, std::string_view name);
  size_t count() const { return milliseconds_.size(); }
  /// In milliseconds.
  double total() const;

 private:
  std::vector<double> milliseconds_;
};

/// Of the whole process so far, so run one benchmark at a time to read it.
double peak_memory_mib();

}  // namespace bench
