/*
 * Finds screen objects by name at each call and hit-tests, moves, fades or hides them. Nothing is
 * cached, so a caller may name an object that is absent or inactive, and the call passes over it.
 * Taps combine `press_in_this_frame` with `is_hit`; entrances and exits go through `play_tweens`,
 * which hands its fades to `fade_with_labels`.
 */
#include "game/level_play/legacy/screen_layout.hpp"

#include "game/foundation/sound/mute_buttons.hpp"

namespace game {
namespace {

constexpr float reference_width = 1280;
constexpr int last_legacy_level = 13;

}  // namespace

ScreenTexture* texture_named(std::string_view name) {
  const Object* object = find_object(name);
  return object ? object->get<ScreenTexture>() : nullptr;
}

bool is_hit(std::string_view texture_name, Vec2 screen_point) {
  const ScreenTexture* texture = texture_named(texture_name);
  return texture && texture->contains(screen_point);
}

std::optional<Vec2> press_in_this_frame() {
  if (!input::pointer_pressed()) return {};
  return input::pointer();
}

void fit_texts(Object& root) {
  const float scale = static_cast<float>(screen::width()) / reference_width;
  for (ScreenText* text : root.all_below<ScreenText>(Search::all)) {
    if (!text->scales) continue;
    // Clearing the flag makes a second call harmless. On a screen 640 wide a size of 40 becomes
    // 20; without the flag, another call would make it 10.
    text->scales = false;
    text->size *= scale;
    text->offset *= scale;
    text->shadow *= scale;
  }
}

void restore_volume() {
  if (!MuteMusic::IsMute) audio::set_listener_volume(1);
}

// Number 0 gives "LEVEL1" and number 20 gives "LEVEL13".
std::string legacy_level_scene(int number) { return fmt::format("LEVEL{}", std::clamp(number, 1, last_legacy_level)); }

void fade_with_labels(Object& object, Tween fade) {
  fade_to(object, fade);
  // The plate's fade has been started by now, so changing this copy affects the labels alone. An
  // alpha of 0.25 becomes 0.5 for them, 0.8 is capped at 1, and an unset one counts as 1.
  fade.alpha = std::min(1.f, 2 * fade.alpha.value_or(1));
  for (Object& label : object.children()) {
    if (label.keeps_opacity()) fade_to(label, fade);
  }
}

void play_tweens(std::span<const ScreenTween> tweens, Ease ease) {
  for (const ScreenTween& step : tweens) {
    Object* object = find_object(step.object);
    if (!object) {
      // One that is away for now is passed over; one that the screen lacks is a mistake in its scene.
      if (!SceneTree::root().find_below(step.object)) log::debug("the screen has no {} to move or fade", step.object);
      continue;
    }
    const Tween timing{.time = step.time, .delay = step.delay, .ease = ease};
    if (step.kind == ScreenTween::move_x) move_to(*object, timing.along(Axis::x, step.value));
    if (step.kind == ScreenTween::move_y) move_to(*object, timing.along(Axis::y, step.value));
    if (step.kind != ScreenTween::fade) continue;
    Tween fade = timing;
    fade.alpha = step.value;
    fade_with_labels(*object, fade);
  }
}

void put_controls_at(Vec3 place) {
  if (Object* controls = find_object("Controls")) controls->set_position(place);
}

// The drawn elements are switched, not their objects, so the buttons stay active and can still be
// found by name. Only direct children of "Controls" are reached.
void show_controls(bool shown) {
  const Object* controls = find_object("Controls");
  if (!controls) return;
  for (const Object& button : controls->children()) {
    for (const auto& component : button.components()) {
      if (auto* element = dynamic_cast<ScreenElement*>(component.get())) element->set_enabled(shown);
    }
  }
}

}  // namespace game
