#include "game/prelude.hpp"
#include "support.hpp"

namespace bench {
namespace {

using namespace engine;

/// The work of going from one scene to the other: reading, building and starting it. The first time also loads its
/// models and pictures, so the maximum is the figure to watch.
void SceneChange(benchmark::State& state, const char* from, const char* to) {
  const auto enter = [](const char* scene) {
    scenes::load(scene);
    game().run_frames(2);
  };
  Timings timings;
  for (auto _ : state) {
    enter(from);
    timings.measure([&] { enter(to); });
  }
  timings.report(state, "change");
}
BENCHMARK_CAPTURE(SceneChange, ride_to_hub, "Game_Main", "MENU_KORVANE")->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneChange, hub_to_ride, "MENU_KORVANE", "Game_Main")->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
