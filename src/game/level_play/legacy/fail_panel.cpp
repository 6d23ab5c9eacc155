/*
 * Replays the panel's entrance each time it is enabled and shuts out taps for the first second.
 * After that, a press becomes a ray from `targetCamera`, and the name of the object it hits picks
 * the action. Going home and replaying are handed to `levelFail_QXRef`; the panel loads no scene
 * itself.
 */
#include "game/level_play/legacy/fail_panel.hpp"

#include "game/level_play/legacy/screen_layout.hpp"
#include "game/level_play/ride/end_panels.hpp"

namespace game {
namespace {

constexpr float ray_length = 1e5f;
constexpr float pressed_scale = 1.2f;
constexpr float press_time = 0.3f;

// The button starts at 1.2 times its present local scale and shrinks back: one at scale 2 goes
// from 2.4 to 2 in 0.3 s.
void press(Object& button) {
  scale_from(button, {.xyz = button.local_scale() * pressed_scale, .time = press_time, .space = Space::local});
}

void grow(const Ref<Object>& part, float time, float delay) {
  if (part) scale_to(*part, {.x = 1, .y = 1, .time = time, .delay = delay, .ease = Ease::out_elastic});
}

void lift(const Ref<Object>& part, float y, float time, float delay, Ease ease) {
  if (part) move_to(*part, {.y = y, .time = time, .delay = delay, .ease = ease});
}

}  // namespace

static const Register<Levelfail> registered;

void Levelfail::describe(Reflection<Levelfail>& r) {
  using L = Levelfail;
  r.field("Titleobj", &L::Titleobj).field("Home", &L::Home).field("Replay", &L::Replay);
  r.field("Moregames", &L::Moregames).field("Bg", &L::Bg).field("targetCamera", &L::targetCamera);
  r.field("levelFail_QXRef", &L::levelFail_QXRef).field("pauseBtn", &L::pauseBtn);
  r.action("MakeretryReadyTrue", &L::MakeretryReadyTrue).action("Enablebg", &L::Enablebg);
}

void Levelfail::on_enable() {
  if (Bg) Bg->hide();
  // No time and no delay: Replay is put in its place at once, before it starts to grow at 0.4 s.
  lift(Replay, -0.01f, 0, 0, Ease::out_bounce);
  lift(Titleobj, 2.2f, 0.25f, 0.1f, Ease::out_bounce);
  grow(Replay, 0.5f, 0.4f);
  grow(Home, 0.35f, 0.45f);
  grow(Moregames, 0.35f, 0.45f);
  lift(Moregames, -1.3f, 0.5f, 0.5f, Ease::linear);
  lift(Home, 1.25f, 0.5f, 0.5f, Ease::linear);
  after(0.5f, &Levelfail::Enablebg);
  object().add<AudioSource>();
  if (auto* sound = object().get<AudioSource>()) sound->play();
  if (pauseBtn) pauseBtn->hide();
  // Cleared at each opening, so that taps wait for the entrance again. The last tweens end at 0.5
  // + 0.5 = 1 s, which is when the flag is set.
  retryReady = false;
  after(1, &Levelfail::MakeretryReadyTrue);
}

void Levelfail::Enablebg() {
  if (Bg) Bg->show();
}

void Levelfail::on_frame() {
  if (!retryReady) return;
  const auto tap = press_in_this_frame();
  if (!tap) return;
  const RayHit3D hit = raycast_3d(targetCamera->ray_through(*tap), ray_length);
  if (!hit) return;
  Object& button = hit.collider->object();
  // The choice goes by the name of the object that carries the collider, not by the `Home` or
  // `Replay` fields, so renaming a button in the scene cuts it off.
  if (button.name() == "Home") {
    log::debug("GO home");
    press(button);
    levelFail_QXRef->GoHome();
  } else if (button.name() == "Levelreplay") {
    press(button);
    levelFail_QXRef->Replay();
  } else if (button.name() == "Moregames") {
    press(button);
  }
}

}  // namespace game
