#pragma once

#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

/// Bare geometry, before it is coloured and placed.
struct Shape {
  struct Corner {
    int point;
    Vec2 around;  ///< round the shape and along it, each 0..1
  };
  /// Convex, and anticlockwise from outside.
  using Face = std::vector<Corner>;

  std::vector<Vec3> points;
  std::vector<Face> faces;
};

/// Each is centred on its origin, unless its points say otherwise.
namespace shapes {

using Ring = std::vector<Vec3>;

/// A skin over rings with the same number of points. It is capped, or else joins its last ring to its first.
Shape loft(const std::vector<Ring>& rings, bool joined = false);
/// An outline in the xy plane, convex or not, made thick along z.
Shape extrusion(std::span<const Vec2> outline, float depth, float bevel = 0);
Shape box(Vec3 size, float bevel = 0);
/// A profile of (radius, y) turned about the y axis. A joined profile makes a ring, such as a tyre.
Shape lathe(std::span<const Vec2> profile, int segments, bool joined = false);
Shape sphere(float radius, int segments);
/// `radii` has one entry for each point of the path; the last serves for the rest.
Shape tube(std::span<const Vec3> path, std::span<const float> radii, int sides);
/// One convex face, seen from where its points are anticlockwise.
Shape face(std::span<const Vec3> points);
/// A sheet in the xz plane, facing up.
Shape grid(Vec2 size, Size cells);

}  // namespace shapes
}  // namespace engine
