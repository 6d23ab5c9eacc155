/*
 * Runs the title scene: music and fade start at once, and a delayed call then tries to enter the
 * menu, repeating itself while the settings are waiting.
 */
#include "game/foundation/flow/title_screen.hpp"

namespace game {
namespace {

constexpr float title_seconds = 4;
constexpr float store_recheck_seconds = 0.1f;

}  // namespace

static const Register<Premenu, SplashScreen> registered;

void Premenu::describe(Reflection<Premenu>& r) { r.action("Menu", &Premenu::Menu); }

void Premenu::on_start() {
  object().require<AudioSource>().play();
  screen::keep_awake();
  if (Object* title = find_object("Title"))
    fade_to(*title, {.alpha = 1, .time = 0.5f, .delay = 1.5f, .ease = Ease::in_expo});
  // The fade ends after 1.5 + 0.5 = 2 seconds, so the full title stands for two more.
  after(title_seconds, &Premenu::Menu);
}

void Premenu::Menu() {
  // Until another copy of the game has finished with the saved progress, which the notice tells.
  if (settings::is_waiting()) {
    // Checks again a tenth of a second later. Once the wait is over, a cleared flag ends this
    // chain of calls without loading anything.
    after(store_recheck_seconds, &Premenu::Menu);
  } else if (runWithOutStop) {
    scenes::load("Menu");
  }
}

void SplashScreen::describe(Reflection<SplashScreen>& r) {
  r.field("_sceneName", &SplashScreen::_sceneName).field("_invokeTime", &SplashScreen::_invokeTime);
  r.field("Wheel", &SplashScreen::Wheel);
}

}  // namespace game
