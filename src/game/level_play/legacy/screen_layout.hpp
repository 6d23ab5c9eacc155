#pragma once

#include <optional>
#include <span>

#include "game/prelude.hpp"

// What the legacy screens share: they are screen textures, found by name, tapped by their rectangles and moved by
// tables of tweens.
namespace game {

/// The texture of the active object of that name, if there is one.
ScreenTexture* texture_named(std::string_view name);
bool is_hit(std::string_view texture_name, Vec2 screen_point);
/// Where mouse button 0, or the first finger, went down in this frame.
std::optional<Vec2> press_in_this_frame();

/// Fits the texts below `root` as the textures are fitted: their sizes and offsets are pixels on a screen 1280 wide,
/// scaled with the screen's width.
void fit_texts(Object& root);

/// Where "Controls", the ride's buttons, waits while they are off the screen.
inline constexpr Vec3 controls_away{10, 0, 0};
/// Moves "Controls", if the scene has it.
void put_controls_at(Vec3 place);
/// Shows or hides what each button below "Controls" draws.
void show_controls(bool shown);

/// The listener back at full volume, unless the music is muted.
void restore_volume();

/// The scene of a legacy level; the number is kept to the levels there are.
std::string legacy_level_scene(int number);

/// One step of a screen's entrance or exit. Moves are along one axis, in fractions of the screen.
struct ScreenTween {
  enum Kind { fade, move_x, move_y };

  std::string_view object;
  Kind kind;
  float value;
  float time, delay;
};

/// Fades a texture's object. The texts on it that keep their own opacity are brought to the opacity at which the
/// texture looks (a texture at 0.5 is opaque), so that a label dims as much as its plate and no more.
void fade_with_labels(Object& object, Tween fade);

/// Runs each tween on the active object of its name; a fade is `fade_with_labels`. A name that the scene lacks is
/// a mistake in it, and logged.
void play_tweens(std::span<const ScreenTween> tweens, Ease ease);

}  // namespace game
