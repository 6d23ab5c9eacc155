#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>

// Space is left-handed: x right, y up, z away from the camera. Angles are degrees unless a name says otherwise.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Size = glm::ivec2;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline const Vec3 x_axis{1, 0, 0};
inline const Vec3 y_axis{0, 1, 0};
inline const Vec3 z_axis{0, 0, 1};

enum class Axis { x, y, z };

struct Colour {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Colour with_alpha(float alpha) const { return {r, g, b, alpha}; }
  /// Brighter above 1, darker below; the alpha stays.
  constexpr Colour shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Colour operator*(Colour other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Colour&) const = default;
};

namespace colours {
inline constexpr Colour white{1, 1, 1, 1};
inline constexpr Colour black{0, 0, 0, 1};
inline constexpr Colour clear{0, 0, 0, 0};
inline constexpr Colour red{1, 0, 0, 1};
inline constexpr Colour green{0, 1, 0, 1};
}  // namespace colours

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect between(Vec2 a, Vec2 b);
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 centre() const { return at({0.5f, 0.5f}); }
  /// The point at the given fractions of the width and height.
  Vec2 at(Vec2 fraction) const { return min() + size() * fraction; }
  /// Half open: the low edges are inside, the high ones outside.
  bool contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool empty() const { return width <= 0 || height <= 0; }
  Rect overlap(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box, empty until it includes a point.
struct Bounds {
  Vec3 min{infinity};
  Vec3 max{-infinity};

  void include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  bool empty() const { return min.x > max.x; }
  Vec3 centre() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Bounds transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length

  Vec3 at(float distance) const { return origin + direction * distance; }
};

struct Pose {
  Vec3 position;
  Quat rotation;

  bool operator==(const Pose&) const = default;
};

constexpr float to_radians(float degrees) { return degrees * (pi / 180); }
constexpr float to_degrees(float radians) { return radians * (180 / pi); }
constexpr float clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

// Every lerp clamps its fraction to 0..1.
constexpr float lerp(float from, float to, float t) { return from + (to - from) * clamp01(t); }
inline Vec2 lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * clamp01(t); }
inline Vec3 lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * clamp01(t); }
Colour lerp(Colour from, Colour to, float t);
Quat lerp(Quat from, Quat to, float t);
Pose lerp(const Pose& from, const Pose& to, float t);
/// Along the shorter arc.
float lerp_angle(float from, float to, float t);

/// Into 0..360.
float wrap_angle(float degrees);
/// The shortest turn from one angle to another, in -180..180.
float angle_between(float from, float to);
float angle_between(Quat from, Quat to);

/// Halves go to the even neighbour.
int round_to_int(float value);
/// Stops at the ends of int's range, as a balance that came from stored settings needs.
int saturating_add(int a, int b);
bool approximately(float a, float b);
float move_towards(float from, float to, float max_step);
Vec3 move_towards(Vec3 from, Vec3 to, float max_step);
/// A critically damped approach that takes about `smooth_time`; `velocity` carries over between calls.
float smooth_damp(float from, float to, float& velocity, float smooth_time, float dt, float max_speed = infinity);
/// Smooth noise in about 0..1.
float perlin_noise(float x, float y);

// Zero stays zero.
Vec2 normalised(Vec2 v);
Vec3 normalised(Vec3 v);

/// Turns about z, then x, then y.
Quat from_euler(Vec3 degrees);
Vec3 to_euler(Quat rotation);
Quat turn_about(Vec3 axis, float degrees);
/// The rotation whose z axis points along `forward`.
Quat look_rotation(Vec3 forward, Vec3 up = y_axis);
Mat4 compose(Vec3 position, Quat rotation, Vec3 scale = Vec3{1});
inline Vec3 transform_point(const Mat4& matrix, Vec3 point) { return Vec3{matrix * Vec4{point, 1}}; }

}  // namespace engine
