#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

enum class Loop { none, restart, ping_pong };

/// The arguments of a tween, written as designated initialisers. Only the axes that are given are touched.
struct Tween {
  std::optional<Vec3> xyz;  ///< all three axes at once
  std::optional<float> x, y, z;
  std::optional<float> alpha;
  float time = 1;
  float delay = 0;
  Ease ease = Ease::out_expo;
  Space space = Space::world;
  Loop loop = Loop::none;
  bool real_time = false;
  /// Runs when it reaches its end, not when it is stopped or replaced. It may capture components of the tweened
  /// object; for anything else capture a `Ref`.
  std::function<void()> on_complete;

  /// The same with one axis set, for behaviours whose scene chooses the axis.
  Tween along(Axis axis, float value) const;
};

// A "to" or "by" tween takes its start, and replaces running tweens of its kind on the same axes, when its delay ends.
// It stands still while its object is inactive. A request identical to a running tween is dropped.
void move_to(Object& object, const Tween& tween);
/// Along the object's own axes.
void move_by(Object& object, const Tween& tween);
/// Takes the short arc on each axis.
void rotate_to(Object& object, const Tween& tween);
void rotate_by(Object& object, const Tween& tween);
void scale_to(Object& object, const Tween& tween);
void fade_to(Object& object, const Tween& tween);
/// From where it is through each point, on a smooth curve at an even pace.
void move_along(Object& object, std::vector<Vec3> points, const Tween& tween);

// A "from" tween jumps to the given values at once, holds them through its delay and returns to where the object
// rested. Stopped, replaced or hidden, it lands there.
void move_from(Object& object, const Tween& tween);
void scale_from(Object& object, const Tween& tween);
void fade_from(Object& object, const Tween& tween);

/// Hands each value between `from` and `to` to `update`, for as long as `owner` lives.
void tween_value(Object& owner, float from, float to, std::function<void(float)> update, const Tween& tween);

/// Swells the scale by the given axes and swings back to rest; `elasticity` is how far it swings below.
void punch_scale(Object& object, const Tween& tween, int vibrato = 1, float elasticity = 1);
/// Trembles the scale by up to the given axes, `vibrato` times a second, fading out. `randomness` is in degrees.
void shake_scale(Object& object, const Tween& tween, int vibrato = 10, float randomness = 90);

void stop_tweens(const Object& object);
bool has_tweens(const Object& object);

namespace tweens {

void advance();
/// Ends every "from" tween, because the places that they return to are about to move.
void land_entrances();
void clear();

}  // namespace tweens
}  // namespace engine
