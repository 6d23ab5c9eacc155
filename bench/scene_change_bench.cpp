#include "game/prelude.hpp"
#include "support.hpp"

namespace bench {
namespace {

using namespace engine;

/// The work of going from one scene to the other: reading, building and starting it, and then its first picture at
/// 1280 x 720. The first time also loads its models and pictures, so the maximum is the figure to watch.
void SceneChange(benchmark::State& state, const char* from, const char* to) {
  const auto enter = [](const char* scene) {
    scenes::load(scene);
    game().run_frames(2);
  };
  Timings changes, shown;
  for (auto _ : state) {
    enter(from);
    game().draw(false).finish();
    shown.measure([&] {
      changes.measure([&] { enter(to); });
      game().draw(false).finish();
    });
  }
  changes.report(state, "change");
  shown.report(state, "shown");
}
BENCHMARK_CAPTURE(SceneChange, ride_to_hub, "Game_Main", "MENU_KORVANE")->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneChange, hub_to_ride, "MENU_KORVANE", "Game_Main")->Iterations(10)->Unit(benchmark::kMillisecond);
// The older screen sets, each from the hub.
BENCHMARK_CAPTURE(SceneChange, hub_to_classic, "MENU_KORVANE", "Menu")->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneChange, classic_to_older_ride, "Menu", "LEVEL1")->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneChange, hub_to_trucks, "MENU_KORVANE", "MyMenu")->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneChange, trucks_to_truck_ride, "MyMenu", "Gameplay")
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneChange, hub_to_prototype, "MENU_KORVANE", "BikeTestingScene")
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneChange, hub_to_editor, "MENU_KORVANE", "LevelEditor")
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

/// Walks to the garage, drawing every frame. A page's first picture also renders its thumbnails.
void HubPictures(benchmark::State& state) {
  Timings timings;
  for (auto _ : state) {
    scenes::load("MENU_KORVANE");
    game().run_frames(2);
    game().draw(false).finish();
    for (const char* step : {"wait 0", "key Return", "tap object World2", "key Right", "key Left", "key Return"}) {
      play(step);
      for (int frame = 0; frame < 90; ++frame) {
        game().run_frames();
        timings.measure([] { game().draw(false).finish(); });
      }
    }
  }
  timings.report(state, "picture");
}
BENCHMARK(HubPictures)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
