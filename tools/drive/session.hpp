#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/graphics.hpp"
#include "engine/runtime.hpp"

namespace drive {

using namespace engine;

/// Why a command could not do what it was told.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The real game without a display or a sound device, and everything that it has printed.
class Session {
 public:
  struct Options {
    Runtime::Options runtime;
    DateTime now = *parse_date_time("2026-01-31 09:00:00");
    /// A scene's name or a scene file's resource path; empty for the first scene.
    std::string scene;
  };

  Session(Options options, std::ostream& output);
  ~Session();

  void start();
  /// Fails once the game has reported a fault.
  void run_frames(int count = 1);
  /// Answers false when `seconds` of frames have passed first.
  bool run_until(const std::function<bool()>& condition, float seconds);
  void set_focus(bool focused);
  void resize(Size size);
  void skip_clock(std::chrono::seconds ahead) { started_at_ += ahead; }
  /// Draws the screen as it is now.
  Graphics& draw(bool antialias = true);

  void print(std::string_view kind, std::string_view text);
  /// Starts `recent_lines` afresh.
  void note_input() { recent_lines_.clear(); }
  /// What has been printed since the last input.
  const std::vector<std::string>& recent_lines() const { return recent_lines_; }

 private:
  void after_frame();

  std::ostream& output_;
  std::string first_scene_;
  DateTime started_at_;
  std::vector<std::string> recent_lines_;
  std::string fault_;
  int scenes_seen_ = 0;
  bool is_started_ = false;
  std::optional<Runtime> runtime_;
  std::optional<Window> window_;
  std::optional<Graphics> graphics_;
};

}  // namespace drive
