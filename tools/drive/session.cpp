#include "drive/session.hpp"

#include <ostream>
#include <thread>

#include "engine/scene/game_time.hpp"
#include "engine/scene/markup.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/services/links.hpp"
#include "engine/services/settings.hpp"
#include "engine/ui/ui.hpp"

namespace drive {

Session::Session(Options options, std::ostream& output)
    : output_(output), first_scene_(std::move(options.scene)), started_at_(options.now) {
  log::set_verbose(true);
  log::set_sink([this](log::Level level, std::string_view line) {
    print(level == log::Level::debug ? "log" : "error", line);
    // As the game's own errors reach the terminal: at once, should the process be killed next.
    if (level != log::Level::debug) output_.flush();
    if (level == log::Level::fault && fault_.empty()) fault_ = line;
  });
  local_clock::replace([this] {
    return started_at_ + std::chrono::microseconds{game_time::frame() * 1'000'000 / game_time::frames_per_second};
  });
  links::set_opener([this](const std::string& url) { print("link", url); });
  options.runtime.web.observer = [this](std::string_view method, std::string_view url) {
    print("web", fmt::format("{} {}", method, url));
  };
  // While a request is open, a frame takes about its real time, as it would for a player.
  options.runtime.web.patience = std::chrono::milliseconds{1000 / game_time::frames_per_second};
  runtime_.emplace(std::move(options.runtime));
}

Session::~Session() {
  runtime_.reset();
  links::set_opener({});
  local_clock::replace({});
  log::set_sink({});
}

void Session::start() {
  if (std::exchange(is_started_, true)) return;
  if (const Asset<Element> file = markup::load(first_scene_)) scenes::add(first_scene_, *file);
  if (first_scene_.empty()) {
    runtime_->enter_first_scene();
  } else if (!runtime_->enter(first_scene_)) {
    throw Failure{fmt::format("cannot enter \"{}\"", first_scene_)};
  }
  after_frame();
}

void Session::run_frames(int count) {
  for (; count > 0; --count) {
    runtime_->frame();
    after_frame();
    // While a store waits for another copy of the game, a frame takes its real time, as it would for a player.
    if (settings::is_waiting())
      std::this_thread::sleep_for(std::chrono::microseconds{1'000'000 / game_time::frames_per_second});
  }
}

void Session::after_frame() {
  if (std::exchange(scenes_seen_, scenes::loads_completed()) != scenes_seen_) print("scene", scenes::active_name());
  if (std::exchange(screen::state.quit_requested, false)) print("log", "the game quits");
  // A frame's lines can be read as they come, by a program that watches the game.
  output_.flush();
  if (!fault_.empty()) throw Failure{"the game reported a fault: " + fault_};
}

bool Session::run_until(const std::function<bool()>& condition, float seconds) {
  for (int frames = round_to_int(seconds * game_time::frames_per_second); !condition(); --frames) {
    if (frames == 0) return false;
    run_frames();
  }
  return true;
}

void Session::set_focus(bool focused) { runtime_->focus_changed(focused); }

void Session::resize(Size size) {
  graphics_.reset();
  window_.reset();
  screen::state.size = size;
}

Graphics& Session::draw(bool antialias) {
  if (!graphics_) {
    window_.emplace(Window::Kind::headless, "skarvo-drive");
    graphics_.emplace();
  }
  graphics_->draw(ui::paint(), antialias);
  return *graphics_;
}

void Session::print(std::string_view kind, std::string_view text) {
  std::string& line = recent_lines_.emplace_back(fmt::format("{}: ", kind));
  for (const char letter : text) letter == '\n' ? line += "\\n" : line += letter;
  output_ << line << '\n';
}

}  // namespace drive
