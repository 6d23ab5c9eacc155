#include "support.hpp"

namespace bench {
namespace {

using namespace engine;

constexpr int frames_ridden = 15 * game_time::frames_per_second;

/// An older level ridden by the test rider after its intro, from where the measure begins.
void set_off(const benchmark::State& state) {
  scenes::load(fmt::format("LEVEL{}", state.range(0)));
  play("wait 0.2\ntap object Skip\nwait 0.5\nride to 60");
}

/// Logic and physics of each frame, at full throttle.
void LegacyLogic(benchmark::State& state) {
  set_off(state);
  play("hold Up");
  Timings frames;
  for (auto _ : state) frames.measure([] { game().run_frames(); });
  play("let Up");
  frames.report(state, "frame");
}
BENCHMARK(LegacyLogic)->DenseRange(1, 13)->Iterations(frames_ridden)->Unit(benchmark::kMillisecond);

/// The same, drawn at 1280 x 720 without antialiasing.
void LegacyDrawn(benchmark::State& state) {
  set_off(state);
  play("hold Up");
  game().draw(false).finish();
  Timings frames, pictures;
  for (auto _ : state) {
    frames.measure([] { game().run_frames(); });
    pictures.measure([] { game().draw(false).finish(); });
  }
  play("let Up");
  frames.report(state, "frame");
  pictures.report(state, "picture");
  state.counters["pictures_a_second"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(LegacyDrawn)
    ->DenseRange(1, 13)
    ->Iterations(4 * game_time::frames_per_second)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
