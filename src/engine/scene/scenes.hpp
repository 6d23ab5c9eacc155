#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/element.hpp"

namespace engine {

/// A load that takes a few frames. It gives way to any later request, and then never finishes.
struct SceneLoad {
  std::string scene;
  float progress = 0;
  /// While set, the load waits at a progress of 0.9.
  bool hold = false;
  bool is_done = false;
};

/// The scenes are listed in scenes.xml; a scene's place in that list is its build index. An unknown or faulty scene
/// logs an error and changes nothing.
namespace scenes {

/// Adds the scenes of a list to the end.
void add_list(std::string_view path);
/// Adds one scene, or replaces the one of that name.
void add(std::string name, Element markup);
std::vector<std::string> names();

// These take effect at the frame's end; their caller carries on.
void load(std::string_view name);
void load(int build_index);
void reload();
/// Null for an unknown scene.
std::shared_ptr<SceneLoad> load_async(std::string_view name);

const std::string& active_name();
int active_index();
/// How many scenes have been entered so far.
int loads_completed();

/// The frame's scene-change phase. Answers whether a scene was entered.
bool change_if_due();
/// Forgets the scenes listed and added, the one entered, a load that was asked for and the count, as at the program's
/// start.
void reset();

}  // namespace scenes
}  // namespace engine
