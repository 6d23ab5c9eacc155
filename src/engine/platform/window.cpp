/*
 * Opens the SDL window with its OpenGL ES context and carries traffic between it and the rest of
 * the engine. Each `poll` first applies what the game has asked for in `screen::state`, then feeds
 * pending events to the input, and last measures the window, so the new size is known once it
 * returns. Pointer places arrive in SDL's units and leave as screen pixels with y upward. Mouse
 * and touch share one set of finger numbers.
 */
#include "engine/platform/window.hpp"

#include <SDL.h>

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/platform/key_names.hpp"
#include "engine/services/links.hpp"

namespace engine {
namespace {

constexpr int mouse_finger = 0;
constexpr int smallest_side = 200, largest_side = 8192;

// Counting from 1 keeps touches clear of the mouse's number 0, and the mask keeps the sum within
// an int.
int finger_of(const SDL_TouchFingerEvent& touch) { return 1 + static_cast<int>(touch.fingerId & 0xFFFFFF); }

void open_in_browser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) log::error("cannot open {}: {}", url, SDL_GetError());
}

/// With no display SDL falls back on drivers that show nothing.
bool shows_nothing(std::string_view driver) {
  // A driver named in the environment is taken as a deliberate choice and accepted, even if it
  // shows nothing.
  return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

}  // namespace

Window::Window(Kind kind, const std::string& title) {
  const auto require = [this](bool succeeded, std::string_view what) {
    if (succeeded) return;
    // The message is built before `close`, whose SDL calls could replace the error. Closing by
    // hand is needed because a constructor that throws never gets its destructor run.
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    close();
    throw std::runtime_error(message);
  };
  // Otherwise SDL would also report touches as mouse events, and one tap would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (kind == Kind::headless) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority wins even over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  require(SDL_Init(SDL_INIT_VIDEO) == 0, "cannot open a display");
  if (kind == Kind::real && shows_nothing(SDL_GetCurrentVideoDriver())) {
    // `require` appends SDL's last error, so this supplies the reason that its message ends with.
    SDL_SetError("none was found");
    require(false, "cannot open a display");
  }

  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen::width(),
                             screen::height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  require(window_ != nullptr, "cannot open a window");
  context_ = SDL_GL_CreateContext(window_);
  require(context_ != nullptr, "OpenGL ES 3.0 is not available");
  if (kind == Kind::headless) return;

  SDL_SetWindowMinimumSize(window_, smallest_side, smallest_side);
  SDL_GL_SetSwapInterval(1);
  // SDL may start with text input on, while `follow_wishes` acts only on differences and would not
  // turn it off.
  SDL_StopTextInput();
  links::set_opener(open_in_browser);
  follow_wishes();
  measure();
}

Window::~Window() { close(); }

void Window::close() {
  // The context goes before its window and SDL itself last. The checks let this clean up after a
  // constructor that stopped halfway.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void Window::follow_wishes() {
  const screen::State& wished = screen::state;
  if (wished.fullscreen != granted_.fullscreen)
    SDL_SetWindowFullscreen(window_, wished.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (wished.keep_awake && !granted_.keep_awake) SDL_DisableScreenSaver();
  if (wished.wants_text_input != granted_.wants_text_input)
    wished.wants_text_input ? SDL_StartTextInput() : SDL_StopTextInput();
  granted_ = wished;
}

void Window::measure() {
  Size pixels;
  SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
  // A window without a drawable area leaves the last real size standing, so the screen's size does
  // not become zero here.
  if (pixels.x > 0 && pixels.y > 0) screen::state.size = pixels;
}

void Window::handle_pointer(const SDL_Event& event) const {
  // SDL counts y downward from the top: a fraction of 0.25 on a screen 720 high becomes 0.75 * 720
  // = 540.
  const auto from_fraction = [](Vec2 place) { return Vec2{place.x, 1 - place.y} * screen::size(); };
  const auto from_points = [&](int x, int y) {
    Size points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    // Mouse places are in window points, which can be fewer than pixels. The half aims at the
    // point's middle: 639 of 640 points on 1280 pixels gives 639.5 / 640 * 1280 = 1279.
    return from_fraction((Vec2{x, y} + 0.5f) / Vec2{points});
  };
  // The event is a union, so this value means something only in the two button cases.
  const bool is_left_button = event.button.button == SDL_BUTTON_LEFT;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      input::feed::move(mouse_finger, from_points(event.motion.x, event.motion.y));
      return input::feed::hover(from_points(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
      return is_left_button ? input::feed::press(mouse_finger, from_points(event.button.x, event.button.y)) : void();
    case SDL_MOUSEBUTTONUP:
      return is_left_button ? input::feed::release(mouse_finger) : void();
    case SDL_MOUSEWHEEL:
      return input::feed::wheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return input::feed::press(finger_of(event.tfinger), from_fraction({event.tfinger.x, event.tfinger.y}));
    case SDL_FINGERMOTION:
      return input::feed::move(finger_of(event.tfinger), from_fraction({event.tfinger.x, event.tfinger.y}));
    case SDL_FINGERUP:
      return input::feed::release(finger_of(event.tfinger));
  }
}

void Window::poll(const std::function<void(bool)>& on_focus) {
  follow_wishes();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      screen::quit();
    } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
      const std::optional<Key> key = key_of(event.key.keysym.sym);
      // The release makes the repeat that follows count as a new press.
      if (key == Key::backspace && event.key.repeat) input::feed::key(*key, false);  // held, it keeps erasing
      if (key) input::feed::key(*key, event.type == SDL_KEYDOWN);
    } else if (event.type == SDL_TEXTINPUT) {
      input::feed::text(event.text.text);
    } else if (event.type != SDL_WINDOWEVENT) {
      handle_pointer(event);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      // The callback runs only when the focus really changes, not when SDL repeats a state.
      if (std::exchange(focused_, focused) != focused) on_focus(focused);
    }
  }
  measure();
}

void Window::present() { SDL_GL_SwapWindow(window_); }

bool Window::is_minimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

std::filesystem::path user_data_folder(const std::string& program) {
  // SDL allocates this string, so SDL has to free it. If it finds no folder the answer is an empty
  // path.
  const std::unique_ptr<char, decltype(&SDL_free)> path{SDL_GetPrefPath("", program.c_str()), SDL_free};
  return path ? path.get() : "";
}

Size parse_window_size(std::string_view text) {
  const auto sides = split(text, 'x');
  const Size size =
      sides.size() == 2 ? Size{parse<int>(sides[0]).value_or(0), parse<int>(sides[1]).value_or(0)} : Size{};
  // A size equals its clamped self only if both sides are in range: 1280x100 clamps to 1280x200
  // and is refused. Sides that do not parse count as 0 and fail the same way.
  if (size == glm::clamp(size, smallest_side, largest_side)) return size;
  throw std::runtime_error(
      fmt::format("\"{}\" is no size: write WxH, each from {} to {}", text, smallest_side, largest_side));
}

}  // namespace engine
