#include "game/editor/pages/level_lists.hpp"
#include "game/editor/palette/piece_palette.hpp"
#include "game/editor/store/level_store.hpp"
#include "support.hpp"

namespace bench {
namespace {

using namespace engine;

constexpr int piece_count = 500;

/// Every kind of piece in turn, in three rows along the longest road.
std::string large_level() {
  std::vector<game::level_xml::Piece> pieces;
  for (int i = 0; i < piece_count; ++i) {
    const std::string_view name = game::InventoryList::objectNames[i % game::InventoryList::objectNames.size()];
    pieces.push_back({std::string{name}, Vec2{12 + i / 3 * 6, i % 3 * 6 - 4}});
  }
  return game::level_xml::write(0, game::level_xml::longest_class, pieces);
}

void open_in_editor(const std::string& xml) {
  game::LevelParser::allnodes = game::level_xml::read(xml)->elements;
  game::prevCreated::lvledit = true;
  scenes::load("LevelEditor");
  game().run_frames(2);
}

/// And then its first picture at 1280 x 720. The first time also loads the models, so the maximum is the figure to
/// watch.
void EditorLoad(benchmark::State& state) {
  const std::string xml = large_level();
  Timings loads, shown;
  for (auto _ : state) {
    shown.measure([&] {
      loads.measure([&] { open_in_editor(xml); });
      game().draw(false).finish();
    });
  }
  loads.report(state, "load");
  shown.report(state, "shown");
}
BENCHMARK(EditorLoad)->Iterations(5)->Unit(benchmark::kMillisecond);

/// A finger drags back and forth across the stage, drawn at 1280 x 720 without antialiasing.
void EditorDrawn(benchmark::State& state) {
  open_in_editor(large_level());
  play("wait 4\npress 1 640 360");
  game().draw(false).finish();
  Timings frames, pictures;
  float sweep = 0;
  for (auto _ : state) {
    input::feed::move(1, {640 + 300 * std::sin(sweep += 0.03f), 360});
    frames.measure([] { game().run_frames(); });
    pictures.measure([] { game().draw(false).finish(); });
  }
  play("release 1");
  frames.report(state, "frame");
  pictures.report(state, "picture");
  state.counters["pictures_a_second"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(EditorDrawn)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
