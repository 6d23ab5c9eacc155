#include "engine/scene/markup.hpp"
#include "game/prelude.hpp"
#include "support.hpp"

namespace bench {
namespace {

using namespace engine;

/// 2,000 objects; 200 of them turn in each frame, run a tween and carry nine others along.
void BusyFrame(benchmark::State& state) {
  scenes::add("Busy", markup::from_text(R"(
      <scene><repeat count="200">
        <object at="{i} 0"><tireRevolve _y="1"/><Ping Value="3"/>
          <repeat count="9"><object at="0 {i}"><MeshRenderer/></object></repeat>
        </object>
      </repeat></scene>)"));
  scenes::load("Busy");
  game().run_frames(2);
  for (auto _ : state) game().run_frames();
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
