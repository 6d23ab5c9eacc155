/*
 * Builds shapes as points and faces that index them. Solid shapes end in `loft`: `extrusion`,
 * `lathe` and `tube` make rings for it, `box` goes through `extrusion` and `sphere` through
 * `lathe`. `loft` skins the rings, caps open ends and then turns the faces outwards, so its
 * callers need not mind which way their rings run. `face` and `grid` write their faces directly
 * and keep the order they are written in.
 */
#include "engine/render/shapes.hpp"

#include <algorithm>
#include <ranges>

#include "engine/core/geometry.hpp"
#include "engine/core/lists.hpp"
#include "engine/render/mesh.hpp"

namespace engine::shapes {
namespace {

float share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

/// Closes the ring that starts at point `first`, facing the way that the ring runs or against it.
void cap(Shape& shape, int first, int count, bool reversed, float along) {
  const std::span<const Vec3> ring{&shape.points[first], static_cast<size_t>(count)};
  Vec3 normal;
  // Sums a fan of triangles from the first point. In a concave ring some of them point the other
  // way and cancel out, so the sum still faces as the whole ring does.
  for (int i = 2; i < count; ++i) normal += glm::cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
  // A ring shrunk to a point or a line, as at the poles of a sphere, has nothing to close.
  if (glm::length(normal) < 1e-9f) return;
  // Turns the ring to lie across z, so that the convexity test and the triangulation can work in
  // two dimensions.
  const Quat to_plane = glm::conjugate(look_rotation(normal));
  std::vector<Vec2> flat;
  for (const Vec3 point : ring) flat.emplace_back(to_plane * point);

  const auto add = [&](const auto& indices) {
    Shape::Face& face = shape.faces.emplace_back();
    for (const int index : indices) face.push_back({first + index, {share(index, count), along}});
    if (reversed) std::ranges::reverse(face);
  };
  // A face has to be convex, so one serves for a convex ring and any other is cut into triangles.
  if (is_convex(flat)) return add(std::views::iota(0, count));
  for (const auto& triangle : triangulate(flat)) add(triangle);
}

/// Rings may run either way round: the sign of the enclosed volume tells whether the faces look inwards.
void face_outwards(Shape& shape) {
  // Parts of a concave shape may count against the rest, so only the total decides. All faces are
  // then flipped together, which presumes that they already agree with one another.
  float volume = 0;
  for (const Shape::Face& face : shape.faces) {
    const Vec3 a = shape.points[face[0].point];
    for (size_t i = 2; i < face.size(); ++i) {
      volume +=
          glm::dot(a - shape.points[0], face_normal(a, shape.points[face[i - 1].point], shape.points[face[i].point]));
    }
  }
  if (volume < 0) std::ranges::for_each(shape.faces, std::ranges::reverse);
}

Ring ring_at(std::span<const Vec2> outline, float z) {
  Ring ring;
  for (const Vec2 point : outline) ring.emplace_back(point, z);
  return ring;
}

/// Starts half a segment round, so that four segments make an upright square.
Vec2 spoke(int index, int count) { return direction_at(360 * share(2 * index + 1, 2 * count)); }

}  // namespace

Shape loft(const std::vector<Ring>& rings, bool joined) {
  Shape shape;
  if (rings.size() < 2 || rings.front().size() < 3) return shape;
  const int count = count_of(rings.front());
  // Four rings make three bands when capped, and four when joined, the last running back to the
  // first ring.
  const int bands = count_of(rings) - (joined ? 0 : 1);
  for (const Ring& ring : rings) shape.points.insert(shape.points.end(), ring.begin(), ring.end());
  const auto corner = [&](int ring, int at) {
    // The point index wraps but the place around does not: with four points, corner 4 is point 0
    // again at 1.0, not 0.0, so a texture does not run backwards over the last face.
    return Shape::Corner{ring % count_of(rings) * count + at % count, {share(at, count), share(ring, bands)}};
  };
  for (int ring = 0; ring < bands; ++ring) {
    for (int at = 0; at < count; ++at) {
      shape.faces.push_back({corner(ring, at), corner(ring, at + 1), corner(ring + 1, at + 1), corner(ring + 1, at)});
    }
  }
  if (!joined) {
    // The two ends look opposite ways, so the first cap is reversed. Both then agree with the
    // sides, as `face_outwards` needs.
    cap(shape, 0, count, true, 0);
    cap(shape, bands * count, count, false, 1);
  }
  face_outwards(shape);
  return shape;
}

Shape extrusion(std::span<const Vec2> outline, float depth, float bevel) {
  const std::vector<Vec2> edge = tidy_outline(outline);
  const float half = depth / 2;
  if (bevel <= 0) return loft({ring_at(edge, -half), ring_at(edge, half)});
  const std::vector<Vec2> inner = inset_outline(edge, bevel);
  // With a depth of 1 and a bevel of 0.2 the rings lie at -0.5, -0.3, 0.3 and 0.5. A bevel deeper
  // than half the depth stops at 0, so that the shoulders meet instead of crossing.
  const float shoulder = std::max(half - bevel, 0.f);
  return loft({ring_at(inner, -half), ring_at(edge, -shoulder), ring_at(edge, shoulder), ring_at(inner, half)});
}

Shape box(Vec3 size, float bevel) {
  const float x = size.x / 2, y = size.y / 2;
  if (bevel <= 0) return extrusion(std::array<Vec2, 4>{{{-x, -y}, {x, -y}, {x, y}, {-x, y}}}, size.z);
  // Stops short of half the shorter side, so that cut corners never meet: a 2 by 2 box with a
  // bevel of 3 gets 0.95, which leaves edges 0.1 long.
  const float b = std::min(bevel, std::min(x, y) * 0.95f);
  const std::array<Vec2, 8> outline{
      {{-x, b - y}, {b - x, -y}, {x - b, -y}, {x, b - y}, {x, y - b}, {x - b, y}, {b - x, y}, {-x, y - b}}};
  return extrusion(outline, size.z, b * 0.7f);
}

Shape lathe(std::span<const Vec2> profile, int segments, bool joined) {
  std::vector<Ring> rings;
  for (const Vec2 point : profile) {
    // Each profile point becomes a ring at its height. A radius of 0 puts the whole ring on the
    // axis, where `cap` adds no face.
    Ring& ring = rings.emplace_back();
    for (int i = 0; i < segments; ++i)
      ring.emplace_back(spoke(i, segments).x * point.x, point.y, spoke(i, segments).y * point.x);
  }
  return loft(rings, joined);
}

Shape sphere(float radius, int segments) {
  // About half as many bands as segments keeps the faces near square: 8 segments give 4 bands,
  // with rings at -45, 0 and 45 degrees. The poles are added apart, at a radius of exactly 0.
  const int bands = std::max(2, (segments + 1) / 2);
  std::vector<Vec2> profile{{0, -radius}};
  for (int i = 1; i < bands; ++i) profile.push_back(direction_at(180 * share(i, bands) - 90) * radius);
  profile.emplace_back(0, radius);
  return lathe(profile, segments);
}

Shape tube(std::span<const Vec3> path, std::span<const float> radii, int sides) {
  if (path.size() < 2 || radii.empty()) return {};
  std::vector<Ring> rings;
  Vec3 up = z_axis;
  for (size_t i = 0; i < path.size(); ++i) {
    // At a bend the ring faces midway between the two directions. At either end of the path one
    // difference is zero, and the other segment alone sets the direction.
    const Vec3 in = normalised(path[i] - path[i == 0 ? 0 : i - 1]);
    const Vec3 out = normalised(path[std::min(i + 1, path.size() - 1)] - path[i]);
    const Quat frame = look_rotation(in + out, up);
    up = frame * y_axis;  // carried along, so that the tube does not twist
    Ring& ring = rings.emplace_back();
    const float radius = radii[std::min(i, radii.size() - 1)];
    for (int side = 0; side < sides; ++side) ring.push_back(path[i] + frame * Vec3{spoke(side, sides) * radius, 0});
  }
  return loft(rings);
}

Shape face(std::span<const Vec3> points) {
  Shape shape{{points.begin(), points.end()}, {{}}};
  for (int i = 0; i < count_of(points); ++i) shape.faces[0].push_back({i});
  return shape;
}

Shape grid(Vec2 size, Size cells) {
  Shape shape;
  const auto corner = [&](int x, int z) {
    // Points are numbered row by row: with two cells across, a row has three points, and x = 1, z
    // = 1 is point 4.
    return Shape::Corner{z * (cells.x + 1) + x, {share(x, cells.x), share(z, cells.y)}};
  };
  for (int z = 0; z <= cells.y; ++z) {
    for (int x = 0; x <= cells.x; ++x) {
      const Vec2 place = (corner(x, z).around - 0.5f) * size;
      shape.points.emplace_back(place.x, 0, place.y);
      // The last column and row only supply points. Faces refer to points of the next row, which
      // are added later in the loop.
      if (x == cells.x || z == cells.y) continue;
      shape.faces.push_back({corner(x, z), corner(x + 1, z), corner(x + 1, z + 1)});
      shape.faces.push_back({corner(x, z), corner(x + 1, z + 1), corner(x, z + 1)});
    }
  }
  return shape;
}

}  // namespace engine::shapes
