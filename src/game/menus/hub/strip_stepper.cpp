/*
 * Turns keys, wheel, arrow buttons and clicks into a tile index and glides the strip to it. These
 * routes all end in go_to, which keeps the index within the row.
 */
#include "game/menus/hub/strip_stepper.hpp"

#include "game/foundation/input/strip_slider.hpp"
#include "game/menus/hub/level_strip.hpp"

namespace game {
namespace {

constexpr float click_slack = 8;  // canvas units
constexpr float step_time = 0.45f;

}  // namespace

static const Register<StripStepper> registered;

void StripStepper::describe(Reflection<StripStepper>& r) {
  r.field("strip", &StripStepper::strip).field("camera", &StripStepper::camera).action("step", &StripStepper::step);
}

// During a glide the count goes on from its goal, not from where the strip is now: two quick steps
// from tile 3 end on tile 5.
void StripStepper::step(int tiles) { go_to((has_tweens(strip->object()) ? heading_for_ : index_at(0)) + tiles); }

void StripStepper::on_frame() {
  follow_pointer();
  const bool under_a_popup = ui::object_at(screen::rect().centre()) != nullptr;
  if (under_a_popup) return;
  if (input::key_pressed(Key::right) || input::wheel() < 0) step(1);
  if (input::key_pressed(Key::left) || input::wheel() > 0) step(-1);
}

void StripStepper::on_disable() {
  pressed_at_.reset();
  if (strip) stop_tweens(strip->object());
}

void StripStepper::follow_pointer() {
  if (input::pointer_pressed() && !ui::press_was_on_ui()) {
    stop_tweens(strip->object());
    pressed_at_ = input::pointer();
  }
  if (!pressed_at_) return;
  // A pointer that strays past the slack is dragging, so the press no longer counts as a click.
  if (glm::distance(*pressed_at_, input::pointer()) > click_slack * Canvas::pixels_per_unit()) {
    pressed_at_.reset();
  } else if (input::pointer_released()) {
    go_to(index_at(camera->screen_to_world({*std::exchange(pressed_at_, {}), 0}).x));
  }
}

void StripStepper::go_to(int index) {
  // An empty strip would give the clamp an upper bound of -1, below its lower one.
  if (strip->lvlButtons.empty()) return;
  heading_for_ = std::clamp(index, 0, count_of(strip->lvlButtons) - 1);
  strip->sliderScriptRef->offset = 0;
  move_to(strip->object(), {.x = -strip->spaceBetween * static_cast<float>(heading_for_), .time = step_time});
}

int StripStepper::index_at(float x) const {
  // With the strip at -15 and a spacing of 5, an x of 5 gives (5 + 15) / 5 = 4, the tile of level
  // 5.
  return round_to_int((x - strip->object().position().x) / strip->spaceBetween);
}

}  // namespace game
