/*
 * Does the arithmetic behind the engine's values: boxes, blends, angles, eased motion and
 * rotations. Nothing here keeps state between calls; smooth_damp leaves its velocity with the
 * caller. Directions without a usable length become zero, and look_rotation and to_euler choose an
 * answer where axes line up. Differences between plain angles go through wrap_angle, so callers
 * may pass angles outside 0..360.
 */
#include "engine/core/math.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>

namespace engine {
namespace {

constexpr float shortest_length = 1e-6f;

template <class Vector>
Vector unit_or_zero(Vector v) {
  const float length = glm::length(v);
  // A NaN length fails this test too, so such a vector becomes zero instead of spreading NaN.
  return length > shortest_length ? v / length : Vector{0};
}

/// Rounding noise around 0 would otherwise read back as 359.9999.
float settled_angle(float radians) {
  const float degrees = to_degrees(radians);
  return std::abs(degrees) < 1e-4f ? 0 : wrap_angle(degrees);
}

}  // namespace

Rect Rect::between(Vec2 a, Vec2 b) {
  const Vec2 low = glm::min(a, b);
  const Vec2 size = glm::abs(b - a);
  return {low.x, low.y, size.x, size.y};
}

Rect Rect::overlap(const Rect& other) const {
  const Vec2 low = glm::max(min(), other.min());
  // Raising the high corner to at least the low one makes rects that do not meet give an empty
  // rect; otherwise between would return the gap. For x spans 0..2 and 5..6, low is 5 and the high
  // edge rises from 2 to 5, so the width is 0.
  return between(low, glm::max(low, glm::min(max(), other.max())));
}

Bounds Bounds::transformed(const Mat4& matrix) const {
  // The infinite corners of an empty box would give a NaN centre.
  if (empty()) return {};
  const Vec3 middle = transform_point(matrix, centre());
  const Vec3 half = size() * 0.5f;
  Vec3 reach;
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3{matrix[axis]}) * half[axis];
  return {middle - reach, middle + reach};
}

Colour lerp(Colour from, Colour to, float t) {
  return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

Quat lerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, clamp01(t))); }

Pose lerp(const Pose& from, const Pose& to, float t) {
  // Returns the exact target at the end, since rounding in the blends could leave a pose that does
  // not compare equal to it.
  if (t >= 1 || from == to) return to;
  return {lerp(from.position, to.position, t), lerp(from.rotation, to.rotation, t)};
}

float lerp_angle(float from, float to, float t) { return from + angle_between(from, to) * clamp01(t); }

float wrap_angle(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle such as -0.000001 rounds to 360 once a full turn is added, so it becomes
  // 0.
  return wrapped >= 360 ? 0 : wrapped;
}

float angle_between(float from, float to) {
  const float turn = wrap_angle(to - from);
  // From 10 to 350 the wrapped turn is 340, which becomes -20; a half turn stays 180.
  return turn > 180 ? turn - 360 : turn;
}

float angle_between(Quat from, Quat to) {
  const Quat turn = to * glm::conjugate(from);
  // A quaternion and its negative are the same rotation, so the absolute w keeps the answer within
  // 0..180.
  return to_degrees(2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

int round_to_int(float value) { return static_cast<int>(std::lrint(value)); }

int saturating_add(int a, int b) {
  // The sum is made in 64 bits, where two ints cannot overflow, and clamped before it is narrowed.
  return static_cast<int>(
      std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool approximately(float a, float b) {
  // Keeps the tolerance above zero, so that 0 and 0 pass the strict comparison.
  constexpr float smallest = std::numeric_limits<float>::min() * 8;
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), smallest);
}

float move_towards(float from, float to, float max_step) {
  return std::abs(to - from) <= max_step ? to : from + std::copysign(1.f, to - from) * max_step;
}

Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
  return glm::distance(from, to) <= max_step ? to : from + normalised(to - from) * max_step;
}

float smooth_damp(float from, float to, float& velocity, float smooth_time, float dt, float max_speed) {
  smooth_time = std::max(smooth_time, 1e-4f);
  const float stiffness = 2 / smooth_time;
  // The spring is solved exactly over dt rather than stepped, so a long frame cannot make it
  // unstable.
  const float decay = std::exp(-stiffness * dt);
  const float gap = std::clamp(from - to, -max_speed * smooth_time, max_speed * smooth_time);
  const float drift = (velocity + stiffness * gap) * dt;
  velocity = (velocity - stiffness * drift) * decay;
  const float next = from - gap + (gap + drift) * decay;
  // Two equal answers mean that the step went past the target. From 0 to 10, a next of 9 gives
  // true and false and is returned; 10.2 gives true and true, so the value stops at 10 with no
  // velocity.
  if ((to > from) != (next > to)) return next;
  velocity = 0;
  return to;
}

float perlin_noise(float x, float y) { return 0.5f + 0.5f * glm::perlin(Vec2{x, y}); }

Vec2 normalised(Vec2 v) { return unit_or_zero(v); }
Vec3 normalised(Vec3 v) { return unit_or_zero(v); }

Quat turn_about(Vec3 axis, float degrees) { return glm::angleAxis(to_radians(degrees), axis); }

Quat from_euler(Vec3 degrees) {
  return turn_about(y_axis, degrees.y) * turn_about(x_axis, degrees.x) * turn_about(z_axis, degrees.z);
}

Vec3 to_euler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The horizontal length of the turned z axis is the cosine of the pitch, which nears 0 straight
  // up or down.
  const float level = std::hypot(m[2].x, m[2].z);
  const float pitch = settled_angle(std::atan2(-m[2].y, level));
  // Looking straight up or down, yaw and roll are the same turn: yaw takes all of it.
  if (level < 1e-4f) return {pitch, settled_angle(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, settled_angle(std::atan2(m[2].x, m[2].z)), settled_angle(std::atan2(m[0].y, m[1].y))};
}

Quat look_rotation(Vec3 forward, Vec3 up) {
  forward = normalised(forward);
  if (forward == Vec3{0}) return {};
  Vec3 right = normalised(glm::cross(up, forward));
  // When up lies along forward their cross product vanishes, so a world axis that is well away
  // from forward stands in for up.
  if (right == Vec3{0}) right = normalised(glm::cross(std::abs(forward.z) < 0.9f ? z_axis : y_axis, forward));
  return glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward});
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns applies the scale before the rotation; the position, set afterwards, stays
  // unscaled.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4{position, 1};
  return matrix;
}

}  // namespace engine
