#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

inline float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// Turned a quarter anticlockwise.
inline Vec2 perpendicular(Vec2 v) { return {-v.y, v.x}; }
Vec2 direction_at(float degrees);
float angle_of(Vec2 direction);

/// Positive for an anticlockwise outline.
float signed_area(std::span<const Vec2> outline);
bool outline_contains(std::span<const Vec2> outline, Vec2 point);
bool is_convex(std::span<const Vec2> outline);
/// The outline made anticlockwise, without points closer together than `tolerance`.
std::vector<Vec2> tidy_outline(std::span<const Vec2> outline, float tolerance = 1e-5f);
/// An anticlockwise outline with every edge moved inwards by `distance`.
std::vector<Vec2> inset_outline(std::span<const Vec2> outline, float distance);
/// Cuts an anticlockwise outline, convex or not, into triangles of its indices.
std::vector<std::array<int, 3>> triangulate(std::span<const Vec2> outline);

/// The point `t` (0..1) of the way along a smooth curve through all of `points`, which must not be empty.
Vec3 spline_point(std::span<const Vec3> points, float t);

}  // namespace engine
