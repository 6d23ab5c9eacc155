#pragma once

#include <filesystem>
#include <functional>

#include "engine/audio/output.hpp"
#include "engine/services/web.hpp"

namespace engine {

/// The running engine: its services for as long as it lives, and the frame. There is one at a time in a process, and
/// each finds the engine as the program's start left it.
class Runtime {
 public:
  struct Options {
    /// Empty keeps the settings in memory.
    std::filesystem::path data_folder;
    uint32_t seed = 1;
    audio::Output sound = audio::Output::none;
    web::Options web;
  };

  /// The resources must be mounted. No scene is loaded yet.
  explicit Runtime(Options options);
  ~Runtime();
  Runtime(const Runtime&) = delete;

  /// Enters the scene at once, between frames. Answers false when it cannot be loaded.
  bool enter(std::string_view scene);
  /// Enters the scene with the build index 0; throws when it cannot be loaded.
  void enter_first_scene();
  /// One sixtieth of a second. `draw` is called when the frame is ready to be seen.
  void frame(const std::function<void()>& draw = {});
  void focus_changed(bool focused);
};

}  // namespace engine
