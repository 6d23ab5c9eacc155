/*
 * Measures, tests, cleans up, insets and triangulates flat outlines, and evaluates a curve through
 * points in space. Most outline functions rest on the sign of a cross product, which is positive
 * for a left turn, so they expect anticlockwise input; `tidy_outline` provides that order.
 */
#include "engine/core/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

// Takes an anticlockwise triangle. Points on its edges count as inside but its corners do not, so
// an ear is not blocked by its own corners.
bool strictly_inside(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
  if (point == a || point == b || point == c) return false;
  return cross(b - a, point - a) >= 0 && cross(c - b, point - b) >= 0 && cross(a - c, point - c) >= 0;
}

}  // namespace

Vec2 direction_at(float degrees) { return {std::cos(to_radians(degrees)), std::sin(to_radians(degrees))}; }

float angle_of(Vec2 direction) { return to_degrees(std::atan2(direction.y, direction.x)); }

float signed_area(std::span<const Vec2> outline) {
  float twice = 0;
  // Sums a fan of triangles from the first point; in a concave outline the negative ones cancel
  // the excess. A unit square gives 1 + 1, halved to 1.
  for (size_t i = 2; i < outline.size(); ++i) twice += cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
  return twice / 2;
}

bool outline_contains(std::span<const Vec2> outline, Vec2 point) {
  bool inside = false;
  for (size_t i = 0, before = outline.size() - 1; i < outline.size(); before = i++) {
    const Vec2 a = outline[before], b = outline[i];
    // Counts edges crossed to the right of the point; an odd number means inside. Comparing the
    // two ends' sides first skips level edges, which would divide by zero.
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
      inside = !inside;
    }
  }
  return inside;
}

bool is_convex(std::span<const Vec2> outline) {
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 corner = outline[(i + 1) % count];
    // Straight corners pass, but a right turn fails, so a clockwise square is not convex here.
    if (cross(corner - outline[i], outline[(i + 2) % count] - corner) < 0) return false;
  }
  return true;
}

std::vector<Vec2> tidy_outline(std::span<const Vec2> outline, float tolerance) {
  std::vector<Vec2> tidy;
  for (const Vec2 point : outline) {
    // Measured from the last point kept, so a run of tiny steps still leaves a point once it has
    // gone far enough.
    if (tidy.empty() || glm::distance(tidy.back(), point) > tolerance) tidy.push_back(point);
  }
  while (tidy.size() > 1 && glm::distance(tidy.back(), tidy.front()) <= tolerance) tidy.pop_back();
  if (signed_area(tidy) < 0) std::ranges::reverse(tidy);
  return tidy;
}

std::vector<Vec2> inset_outline(std::span<const Vec2> outline, float distance) {
  constexpr float sharpest_mitre = 0.35f;
  const size_t count = outline.size();
  std::vector<Vec2> inset(count);
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = perpendicular(normalised(outline[i] - outline[(i + count - 1) % count]));
    const Vec2 after = perpendicular(normalised(outline[(i + 1) % count] - outline[i]));
    const Vec2 inwards = normalised(before + after);
    // A square corner moves 1.41 times the distance along its bisector, which shifts both edges by
    // exactly the distance. The limit stops sharp corners at about 2.86 times.
    inset[i] = outline[i] + inwards * distance / std::max(glm::dot(inwards, after), sharpest_mitre);
  }
  return inset;
}

std::vector<std::array<int, 3>> triangulate(std::span<const Vec2> outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  // Cuts off one corner at a time. A full round of misses ends the loop with the triangles found
  // so far, so it cannot run forever on an outline that crosses itself.
  for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
    const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    const float bend = cross(b - a, c - b);
    const auto covers = [&](int other) { return strictly_inside(outline[other], a, b, c); };
    if (bend < 0 || (bend > 0 && std::ranges::any_of(left, covers))) {
      ++at, ++misses;
      continue;
    }
    // A straight corner is removed without a triangle, as it would have no area.
    if (bend > 0) triangles.push_back(ear);
    left.erase(left.begin() + static_cast<ptrdiff_t>(at));
    ++at, misses = 0;  // Skipping a corner avoids fans of slivers.
  }
  return triangles;
}

Vec3 spline_point(std::span<const Vec3> points, float t) {
  const int last = static_cast<int>(points.size()) - 1;
  if (last == 0) return points[0];
  const float along = clamp01(t) * static_cast<float>(last);
  // Keeps `t` = 1 in the last span: with four points, `along` is 3, the span 2 and `u` 1, which
  // gives the last point.
  const int span = std::min(static_cast<int>(along), last - 1);
  const float u = along - static_cast<float>(span);
  const Vec3 b = points[span], c = points[span + 1];
  // Past either end a neighbour is made up by mirroring, so two points alone give a straight line.
  const Vec3 a = span > 0 ? points[span - 1] : 2.f * b - c;
  const Vec3 d = span + 1 < last ? points[span + 2] : 2.f * c - b;
  return b + 0.5f * u * (c - a + u * (2.f * a - 5.f * b + 4.f * c - d + u * (3.f * (b - c) + d - a)));
}

}  // namespace engine
