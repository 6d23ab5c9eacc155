#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/resources.hpp"

namespace engine {

using PackedColour = glm::u8vec4;

inline PackedColour pack(Colour colour) {
  return PackedColour{glm::clamp(Vec4{colour.r, colour.g, colour.b, colour.a}, 0.f, 1.f) * 255.f + 0.5f};
}

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  PackedColour colour;
  float glow = 0;  ///< 1 shows the colour as it is, whatever the light
};

/// Triangles that are anticlockwise as seen from outside. Meshes are shared; to edit one, copy it.
class Mesh {
 public:
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  /// The model resource at that path.
  static Asset<Mesh> load(std::string_view path);

  /// Call after editing, so that the change is drawn.
  void commit();
  void recompute_normals();

  const Bounds& bounds() const { return bounds_; }
  /// New with each commit.
  uint64_t revision() const { return revision_; }

 private:
  Bounds bounds_;
  uint64_t revision_ = 0;
};

/// Not of unit length. Space is left-handed, hence the order.
inline Vec3 face_normal(Vec3 a, Vec3 b, Vec3 c) { return glm::cross(c - a, b - a); }

}  // namespace engine
