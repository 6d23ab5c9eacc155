/*
 * Sets up and tears down the world that a test runs in, and drives it by hand. Screen, clock, log
 * sink, probes and class-level values are shared by the whole process, so the constructor resets
 * them before it creates the runtime, and the destructor takes back what may refer to the test. In
 * between, the helpers feed input or enter scenes and then step frames.
 */
#include "support/game_test.hpp"

#include <cstdlib>

#include "engine/scene/markup.hpp"
#include "support/probe.hpp"

namespace game {

void mount_test_resources() {
  resources::unmount_all();  // a folder that an earlier test mounted may be gone
  resources::mount_installed();
  resources::mount(TESTS_FOLDER "/scenes");
}

GameTest::GameTest(Runtime::Options options) {
  screen::state = {};
  local_clock::replace({});
  restore_class_state();
  Probe::take();
  Probe::hooks.clear();
  log::set_verbose(true);
  // Debug lines and errors are only collected for the test to look at. Lines of the remaining
  // levels become faults, which the destructor requires to be empty.
  log::set_sink([this](log::Level level, std::string_view line) {
    (level == log::Level::debug ? debug_lines : level == log::Level::error ? errors : faults_).emplace_back(line);
  });
  mount_test_resources();
  runtime.emplace(std::move(options));
}

GameTest::~GameTest() {
  // The runtime goes while the sink is still in place, so that a fault logged during its shutdown
  // counts too. The sink holds `this` and must be gone before the test object is.
  runtime.reset();
  local_clock::replace({});  // a test's clock may have looked at the test itself
  log::set_sink({});
  EXPECT_THAT(faults_, IsEmpty());
}

void GameTest::add_scene(std::string name, std::string_view objects) {
  scenes::add(std::move(name), markup::from_text(fmt::format("<scene>{}</scene>", objects)));
}

void GameTest::load(std::string_view objects) {
  add_scene("Test", objects);
  runtime->enter("Test");
}

void GameTest::enter(std::string_view scene) {
  if (const Asset<Element> file = markup::load(scene)) scenes::add(std::string{scene}, *file);
  ASSERT_TRUE(runtime->enter(scene)) << scene;
}

void GameTest::frames(int count) {
  for (; count > 0; --count) runtime->frame();
}

void GameTest::wait(float seconds) { frames(round_to_int(seconds * game_time::frames_per_second)); }

void GameTest::tap(Vec2 screen_point) {
  input::feed::press(0, screen_point);
  input::feed::release(0);
  frames(2);
}

void GameTest::tap(Key key) {
  input::feed::key(key, true);
  input::feed::key(key, false);
  frames(2);
}

void GameTest::tap_texture(std::string_view name) { tap(the<ScreenTexture>(name).screen_rect().centre()); }

std::vector<std::string> GameTest::textures_cut_by_the_edge() {
  std::vector<std::string> cut;
  for (const ScreenTexture* texture : SceneTree::root().all_below<ScreenTexture>()) {
    const Rect rect = texture->screen_rect();
    const Rect inside = rect.overlap(screen::rect());
    // A texture 100 wide with 30 beyond the edge overlaps the screen by 70 and is listed. One
    // wholly outside overlaps by nothing and is passed over. Less than half a pixel counts as
    // rounding.
    const bool whole = std::abs(inside.width - rect.width) < 0.5f && std::abs(inside.height - rect.height) < 0.5f;
    if (!whole && !inside.empty()) cut.push_back(texture->object().name());
  }
  return cut;
}

Object& GameTest::object(std::string_view name) {
  Object* found = SceneTree::root().find_below(name);
  if (!found) throw std::runtime_error(fmt::format("there is no object \"{}\"", name));
  return *found;
}

ScratchFolder::ScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "skarvo-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // With an error code the removal reports a failure instead of throwing, which a destructor must
  // not do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace game
