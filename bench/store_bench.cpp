#include <unistd.h>

#include <filesystem>

#include "engine/services/store_opening.hpp"
#include "game/editor/store/level_xml.hpp"
#include "support.hpp"

namespace bench {
namespace {

using namespace engine;

/// The lock that the game holds while it opens the store.
settings::StoreLock held(const std::filesystem::path& path) {
  settings::StoreLock lock{path};
  lock.hold();
  return lock;
}

/// The start's check and read of a settings file that holds 200 levels of 2,000 pieces, about 22 MB.
void StoreOpen(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("skarvo-store-{}", getpid());
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "settings.db";
  {
    settings::Values values;
    settings::SettingsFile file{path, values, held(path)};
    const std::vector<game::level_xml::Piece> pieces(game::level_xml::most_pieces, {"Ramp2", {123.25f, -4.5f}, 330});
    const std::string level = game::level_xml::write(2, 3, pieces);
    settings::Values levels;
    for (int code = 0; code < 200; ++code) levels.emplace(fmt::format("{:06}", 111111 + code), level);
    file.write(levels);
    file.sync();
  }
  Timings opens;
  for (auto _ : state) {
    opens.measure([&] {
      settings::Values values;
      const settings::SettingsFile file{path, values, held(path)};
      benchmark::DoNotOptimize(values.size());
    });
  }
  state.counters["store_mb"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  std::filesystem::remove_all(folder);
  opens.report(state, "open");
}
BENCHMARK(StoreOpen)->Iterations(15)->Unit(benchmark::kMillisecond);

/// What looking whether a store's file is still in place costs each frame of a ride, against the frame's own logic and
/// physics, measured in the same run: `look_share` is the one over the other. Drawing would make the share smaller.
void StoreLookWhilePlaying(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("skarvo-look-{}", getpid());
  settings::Values values{{"coins", 5}};
  std::filesystem::create_directories(folder);
  std::optional<settings::SettingsFile> file;
  file.emplace(folder / "settings.db", values, held(folder / "settings.db"));
  scenes::load("Game_Main");
  play("wait 0.1\nhold Up");
  Timings looks, frames;
  for (auto _ : state) {
    looks.measure(
        [&] { benchmark::DoNotOptimize(settings::reopening_if_lost(file, folder, "settings.db", values.size())); });
    frames.measure([] { game().run_frames(); });
  }
  play("let Up");
  file.reset();
  std::filesystem::remove_all(folder);
  state.counters["look_us_per_frame"] = looks.total() * 1000 / static_cast<double>(looks.count());
  state.counters["frame_ms"] = frames.total() / static_cast<double>(frames.count());
  state.counters["look_share"] = looks.total() / frames.total();
  looks.report(state, "look");
}
BENCHMARK(StoreLookWhilePlaying)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
