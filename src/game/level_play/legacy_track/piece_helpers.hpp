#pragma once

#include "game/prelude.hpp"

namespace game {

/// How the pieces of the older 3D levels tell the parts of its bike apart.
namespace legacy_bike {
inline constexpr std::string_view front_wheel = "front wheel";
inline constexpr std::string_view rear_wheel = "rear wheel";
inline constexpr std::string_view front_wheel_tag = "Frontwheel";
inline constexpr std::string_view rear_wheel_tag = "Rearwheel";
inline constexpr std::string_view player_tag = "Player";
/// Every part of the bike rides on this layer.
inline constexpr int layer = 8;

inline bool is_front_wheel(const Object& part) { return part.tag() == front_wheel_tag; }
inline bool is_rear_wheel(const Object& part) { return part.tag() == rear_wheel_tag; }
inline bool is_wheel_named(const Object& part) { return part.name() == front_wheel || part.name() == rear_wheel; }
inline bool is_wheel_tagged(const Object& part) {
  return part.tag() == front_wheel_tag || part.tag() == rear_wheel_tag;
}
}  // namespace legacy_bike

/// "x", "y" or "z", in either case; anything else names no axis.
std::optional<Axis> axis_named(std::string_view name);
/// An unknown ease name gives the default ease.
Ease ease_or_default(std::string_view name);

// One Euler angle or one coordinate, named by text, tweened to an absolute value. An axis that names nothing moves
// nothing.
void rotate_axis_to(Object& object, std::string_view axis, float degrees, const Tween& tween);
void move_axis_to(Object& object, std::string_view axis, float value, const Tween& tween);

/// The 3D body of `object`, added when it has none.
Body3D& body_on(Object& object);
/// A copy of `effect` at that pose, removed again after `seconds`.
void set_off(const Asset<Template>& effect, const Pose& pose, float seconds);
/// The direct children, as handles that stay safe while the tree changes.
std::vector<Ref<Object>> children_of(const Object& parent);

/// The blend of an oscillator at this moment: (sin(t x speed) x factor + 1) / 2, clamped to 0..1, t being the game
/// time since the program started. Oscillators of one speed and factor move in step whenever they were made.
float swing_share(float speed, float factor);

}  // namespace game
