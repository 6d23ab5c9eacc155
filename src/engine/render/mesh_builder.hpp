#pragma once

#include <optional>

#include "engine/render/mesh.hpp"
#include "engine/render/shapes.hpp"

namespace engine {

/// How a shape is bent and coloured on its way into a mesh.
struct Finish {
  /// Which way a texture is laid on: from the front, from above, or wrapped round.
  enum class Mapping { front, top, around };

  Colour colour;
  std::optional<Colour> top_colour;  ///< blends upwards into this
  std::optional<Colour> cap_colour;  ///< for faces that look up
  float glow = 0;
  float vary = 0;  ///< each face is up to this much lighter or darker
  Vec3 rough;      ///< each point strays by up to this much
  Vec2 taper{1};   ///< the top's width and depth, as shares of the bottom's
  int seed = 0;
  bool smooth = false;
  Mapping mapping = Mapping::front;
  Rect uv{0, 0, 1, 1};
};

/// Gathers shapes and meshes into one mesh, which is drawn in one go.
class MeshBuilder {
 public:
  void add(Shape shape, const Finish& finish, const Mat4& placement = Mat4{1});
  void add(const Mesh& mesh, const Mat4& placement, Colour tint = colours::white);
  bool empty() const { return mesh_.indices.empty(); }
  /// Leaves the builder empty.
  Asset<Mesh> build();

 private:
  void place_from(size_t first_vertex, size_t first_index, const Mat4& placement);

  Mesh mesh_;
};

}  // namespace engine
