#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/runtime.hpp"
#include "game/prelude.hpp"

namespace game {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Runs the engine by hand on a small scene. A fault fails the test unless the test takes it.
///
/// Each test starts from a fresh runtime and from the game's class-level values as the program started them, with the
/// test's own resources, clock and screen, so that tests also run one after another in one process.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(Runtime::Options options = {});
  ~GameTest() override;

  /// Enters a scene of these <object> elements; their start steps have run when it returns.
  void load(std::string_view objects);
  /// Lists a scene for the code under test to load.
  static void add_scene(std::string name, std::string_view objects = "");
  /// Enters a shipped scene by its name, or a file of tests/scenes by its path.
  void enter(std::string_view scene);

  void frames(int count = 1);
  void wait(float seconds);
  void tap(Vec2 screen_point);
  void tap(Key key);
  /// Taps the middle of the screen texture of that object.
  void tap_texture(std::string_view name);
  /// The objects whose screen textures the screen's edge cuts: each is either wholly in view or wholly out of it.
  static std::vector<std::string> textures_cut_by_the_edge();

  /// Inactive objects count.
  static Object& object(std::string_view name);
  /// The component on that object, or without a name the first in the scene.
  template <class T>
  static T& the(std::string_view name = {}) {
    return *Ref<T>{name.empty() ? SceneTree::root().get_below<T>(Search::all) : object(name).get<T>()};
  }

  std::vector<std::string> take_faults() { return std::exchange(faults_, {}); }

  std::vector<std::string> debug_lines;
  std::vector<std::string> errors;
  std::optional<Runtime> runtime;

 private:
  std::vector<std::string> faults_;
};

/// The game's resources and, over them, tests/scenes.
void mount_test_resources();
/// Puts the game's class-level values back to where the program started them.
void restore_class_state();
/// The names ("Class::value") of the class-level values that `restore_class_state` puts back, and of those that it
/// leaves out, with the reason.
const std::vector<std::string>& class_state_kept();
const std::map<std::string, std::string, std::less<>>& class_state_left_out();

/// An empty folder that is removed again.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

MATCHER_P2(IsNear, expected, tolerance, "is near " + to_text(Vec3{expected})) {
  *result_listener << "it is " << arg.x << " " << arg.y << " " << arg.z;
  return glm::distance(arg, Vec3{expected}) <= tolerance;
}

inline auto IsAt(float x, float y, float z = 0, float tolerance = 1e-3f) { return IsNear(Vec3{x, y, z}, tolerance); }

}  // namespace game
