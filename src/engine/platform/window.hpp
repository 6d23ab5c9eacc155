#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/screen.hpp"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// A window with a current OpenGL ES 3.0 context. It feeds `input` and keeps `screen::state` true.
class Window {
 public:
  enum class Kind { real, headless };

  /// Takes its size and fullscreen wish from `screen::state`. Throws when there is no display or no context.
  Window(Kind kind, const std::string& title);
  ~Window();
  Window(const Window&) = delete;

  /// `on_focus` hears each loss (false) and return (true) of the focus.
  void poll(const std::function<void(bool focused)>& on_focus);
  void present();
  bool is_minimised() const;

 private:
  void handle_pointer(const SDL_Event& event) const;
  void follow_wishes();
  void measure();
  void close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool focused_ = true;
  screen::State granted_;
};

/// Where this user's data for that program belongs; empty when the system has no such place.
std::filesystem::path user_data_folder(const std::string& program);
/// Reads "1280x720"; throws when it is no sensible size.
Size parse_window_size(std::string_view text);

}  // namespace engine
