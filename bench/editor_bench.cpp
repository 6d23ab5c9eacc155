#include "game/editor/pages/level_lists.hpp"
#include "game/editor/palette/piece_palette.hpp"
#include "game/editor/scene/main_view.hpp"
#include "game/editor/store/level_store.hpp"
#include "support.hpp"

namespace bench {
namespace {

using namespace engine;

constexpr int piece_count = 500;

/// Every kind of piece in turn, in three rows along the longest road.
std::string large_level(int count = piece_count) {
  std::vector<game::level_xml::Piece> pieces;
  for (int i = 0; i < count; ++i) {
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

/// A stored level of that many pieces is opened for editing, saved and left for the hub, frame by frame as a player
/// would. Each should grow no faster than the pieces; the longest frame is the stall that the player sees. The game
/// refuses to open a level beyond its limit, so this opens it as the store would, without asking.
void EditorRoundTrip(benchmark::State& state) {
  const std::string xml = large_level(static_cast<int>(state.range(0)));
  Timings opens, saves, leaves, frames;
  const auto run_until = [&](std::string_view scene) {
    do {
      frames.measure([] { game().run_frames(); });
    } while (scenes::active_name() != scene);
    frames.measure([] { game().run_frames(); });
  };
  for (auto _ : state) {
    game::MainView::allobjs.clear();
    opens.measure([&] {
      game::prevCreated::lvledit = true;
      game::prevCreated::overwriteLevelName = "181818";
      game::LevelParser::parseLevelXMAndLCreateObjs(*game::level_xml::read(xml));
      run_until("LevelEditor");
    });
    saves.measure([] { game::LevelParser::mee->saveToServer(true); });
    leaves.measure([&] {
      scenes::load("MENU_KORVANE");
      run_until("MENU_KORVANE");
    });
  }
  opens.report(state, "open");
  saves.report(state, "save");
  leaves.report(state, "leave");
  frames.report(state, "frame");
  state.counters["peak_mib"] = peak_memory_mib();
}
BENCHMARK(EditorRoundTrip)
    ->Arg(1'000)
    ->Arg(game::level_xml::most_pieces)
    ->Arg(5'000)
    ->Arg(20'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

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
