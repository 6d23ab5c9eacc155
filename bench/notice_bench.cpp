#include "game/prelude.hpp"
#include "support.hpp"

namespace bench {
namespace {

using namespace engine;

/// A frame of the hub, without its picture, while the progress notice shows over it (1) or not (0): the difference is
/// what keeping the notice clear of the page costs.
void NoticeOverHub(benchmark::State& state) {
  scenes::load("MENU_KORVANE");
  game().run_frames(120);
  Object& notice = *SceneTree::root().find_below("SaveNotice");
  notice.set_active(state.range(0) == 1);
  game().run_frames(60);
  for (auto _ : state) game().run_frames();
  notice.hide();
}
BENCHMARK(NoticeOverHub)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
