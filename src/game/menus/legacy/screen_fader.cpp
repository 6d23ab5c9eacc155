/*
 * Fades a black image by adding to or taking from its opacity while one flag says a fade is
 * running; the other flag gives the direction, and on_frame clears both once either end is
 * reached. A second level, alpha, follows fadeDir by elapsed time and never touches the image.
 */
#include "game/menus/legacy/screen_fader.hpp"

namespace game {

static const Register<Fading> registered;

void Fading::describe(Reflection<Fading>& r) {
  using F = Fading;
  r.field("fader", &F::fader).field("alphaAdd", &F::alphaAdd).field("fadeSpeed", &F::fadeSpeed);
  r.action("FadeIn1", &F::FadeIn1).action("FadeOut1", &F::FadeOut1).action("ResetData", &F::ResetData);
  r.action("BeginFade", &F::BeginFade).action("Fade", &F::Fade);
}

void Fading::on_start() {
  isSceneChanging = true;
  sceneChanged = false;
}

void Fading::FadeIn1() {
  isSceneChanging = true;
  sceneChanged = true;
}

void Fading::FadeOut1() {
  isSceneChanging = true;
  sceneChanged = false;
}

void Fading::ResetData() {
  isSceneChanging = false;
  sceneChanged = false;
}

float Fading::BeginFade(int direction) {
  fadeDir = direction;
  return fadeSpeed;
}

// Turns the direction up after 1 second and down 3 seconds later.
void Fading::Fade() { start(FaderIn(1)); }

Routine Fading::FaderIn(float Time) {
  co_await seconds(Time);
  fadeDir = 1;
  start(FaderOut(3));
}

Routine Fading::FaderOut(float Time) {
  co_await seconds(Time);
  fadeDir = -1;
}

void Fading::on_frame() {
  alpha = std::clamp(alpha + fadeSpeed * static_cast<float>(fadeDir) * game_time::delta(), 0.f, 1.f);
  if (!isSceneChanging || !fader) return;
  // The step is per frame: 0.01 takes about 100 frames from 0 to 1 at any frame rate.
  const float a = fader->colour.a + (sceneChanged ? alphaAdd : -alphaAdd);
  fader->colour = Colour{0, 0, 0, a};
  if (a <= 0 || a >= 1) ResetData();
}

}  // namespace game
