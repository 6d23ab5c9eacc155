#include "app/main_loop.hpp"

#include <chrono>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/screen_capture.hpp"
#include "engine/scene/game_time.hpp"
#include "engine/ui/ui.hpp"

namespace app {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

/// Turns real time into whole game frames.
class Pacer {
 public:
  /// Waits until at least one is due.
  int frames_due() {
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds{1})) {
      const Clock::time_point now = Clock::now();
      owed_ += std::chrono::duration<double>{now - std::exchange(last_, now)}.count() * game_time::frames_per_second;
      // A display near 60 Hz wobbles around one frame a picture; some slack keeps that from becoming 0 and 2.
      if (owed_ < 1 - slack) continue;
      const int due = std::clamp(static_cast<int>(owed_ - slack), 1, most_frames);
      owed_ = std::min(owed_ - due, 1.0);
      return due;
    }
  }

 private:
  static constexpr int most_frames = 5;
  static constexpr double slack = 0.25;

  Clock::time_point last_ = Clock::now();
  double owed_ = 1;
};

/// Gives antialiasing up for good once pictures have kept falling behind the frames.
class Antialiasing {
 public:
  bool is_on() const { return screen::state.quality > 0 && strain_ < breaking_strain; }
  void note(int frames_for_picture) {
    if (is_on()) strain_ = std::max(0, strain_ + (frames_for_picture > 1 ? 4 : -1));
  }

 private:
  static constexpr int breaking_strain = 60;

  int strain_ = 0;
};

}  // namespace

void run_main_loop(Window& window, Runtime& runtime) {
  Graphics graphics;
  Pacer pacer;
  Antialiasing antialiasing;
  screen_capture::set_source([&] { return graphics.read_pixels(); });
  bool shown = false;
  while (!screen::state.quit_requested) {
    const int frames = pacer.frames_due();
    window.poll([&](bool focused) { runtime.focus_changed(focused); });
    for (int i = 1; i < frames; ++i) runtime.frame();
    runtime.frame([&] {
      if (window.is_minimised()) return;
      graphics.draw(ui::paint(), antialiasing.is_on());
      window.present();
      if (!std::exchange(shown, true)) log::debug("the first picture is shown");
      antialiasing.note(frames);
    });
  }
  screen_capture::set_source({});
}

}  // namespace app
