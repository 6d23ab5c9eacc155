/*
 * Refreshes what is derived from a mesh's vertices: its revision, bounds and normals.
 */
#include "engine/render/mesh.hpp"

namespace engine {

void Mesh::commit() {
  static uint64_t revisions = 0;
  // One counter serves all meshes, so two commits never share a number.
  revision_ = ++revisions;
  bounds_ = {};
  for (const Vertex& vertex : vertices) bounds_.include(vertex.position);
}

void Mesh::recompute_normals() {
  for (Vertex& vertex : vertices) vertex.normal = {};
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    // Its length grows with the triangle's area, so larger faces weigh more in the sum.
    const Vec3 normal = face_normal(a.position, b.position, c.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
  }
  for (Vertex& vertex : vertices) vertex.normal = normalised(vertex.normal);
}

}  // namespace engine
