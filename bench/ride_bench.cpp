#include "drive/rider/test_rider.hpp"
#include "engine/scene/markup.hpp"
#include "game/menus/hub/level_page.hpp"
#include "game/menus/hub/main_menu.hpp"
#include "game/menus/hub/world_page.hpp"
#include "game/wiring/track/track_plan.hpp"
#include "support.hpp"

namespace bench {
namespace {

using namespace engine;

constexpr int first_race_world = 3;
constexpr int frames_ridden = 20 * game_time::frames_per_second;

/// By world and level: the first one, and a race in each theme.
void tracks(benchmark::internal::Benchmark* benchmark) {
  for (const int world : {1, 3, 4, 5}) benchmark->Args({world, 1});
}

void enter(const benchmark::State& state) {
  game::SelectWorld_QX::selectedWorld = static_cast<int>(state.range(0));
  game::LevelSelection_Korvane::SelectedLevel = static_cast<int>(state.range(1));
  game::Menu_Korvane::IsMultiPlayer = game::Menu_Korvane::Is_Ai = state.range(0) >= first_race_world;
  scenes::load("Game_Main");
}

void set_off(const benchmark::State& state) {
  enter(state);
  play("wait 0.1\nhold Up");
}

/// The thirty levels, by world and level.
void levels(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgsProduct({{1, 2}, benchmark::CreateDenseRange(1, 15, 1)});
}

void RideLoad(benchmark::State& state) {
  for (auto _ : state) set_off(state);
}
BENCHMARK(RideLoad)->Args({1, 1})->Iterations(5)->Unit(benchmark::kMillisecond);

/// Logic and physics of each frame at full throttle.
void RideLogic(benchmark::State& state) {
  set_off(state);
  Timings frames;
  for (auto _ : state) frames.measure([] { game().run_frames(); });
  frames.report(state, "frame");
}
BENCHMARK(RideLogic)->Apply(tracks)->Iterations(frames_ridden)->Unit(benchmark::kMillisecond);

/// Logic and physics of every frame of a whole ride by the test rider, who steers between the frames.
void LevelLogic(benchmark::State& state) {
  Timings frames;
  for (auto _ : state) {
    enter(state);
    play("let Up\nwait 0.1");
    drive::ride(game(), {.run_frame = [&] { frames.measure([] { game().run_frames(); }); }});
  }
  frames.report(state, "frame");
  state.counters["frames"] = static_cast<double>(frames.count());
}
BENCHMARK(LevelLogic)->Apply(levels)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Goes on from where the bike is, drawn at 1280 x 720 without antialiasing.
void measure_drawn(benchmark::State& state) {
  game().draw(false).finish();
  Timings frames, pictures;
  for (auto _ : state) {
    frames.measure([] { game().run_frames(); });
    pictures.measure([] { game().draw(false).finish(); });
  }
  frames.report(state, "frame");
  pictures.report(state, "picture");
  state.counters["pictures_a_second"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
  state.counters["peak_mib"] = peak_memory_mib();
}

void RideDrawn(benchmark::State& state) {
  set_off(state);
  measure_drawn(state);
}
BENCHMARK(RideDrawn)->Apply(tracks)->Iterations(frames_ridden)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Each level where it is busiest: on the way into its set piece.
void SetPieceDrawn(benchmark::State& state) {
  constexpr float run_up = 25;
  const game::TrackPlan plan{*markup::load(fmt::format("tracks/world{}/level{}", state.range(0), state.range(1)))};
  set_off(state);
  play(fmt::format("let Up\nride to {}\nhold Up", plan.set_piece.x - run_up));
  measure_drawn(state);
}
BENCHMARK(SetPieceDrawn)
    ->Apply(levels)
    ->Iterations(2 * game_time::frames_per_second)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
