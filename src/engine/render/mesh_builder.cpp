/*
 * Bends, colours and places shapes, and appends them with existing meshes to one growing mesh.
 * Both ways of adding first append untransformed vertices and triangles, then let place_from move
 * just that new tail. build() commits the result, hands it over and starts afresh.
 */
#include "engine/render/mesh_builder.hpp"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/random.hpp"

namespace engine {
namespace {

/// Faces that look up more steeply than this take the cap colour.
constexpr float cap_steepness = 0.75f;

/// The same for the same place, so that points which coincide stay together.
Random random_at(Vec3 point, int seed) {
  // Snaps to steps of 1/512, so tiny rounding differences rarely matter. The detour through signed
  // integers is needed because converting a negative float straight to unsigned is undefined.
  const glm::uvec3 cell{glm::ivec3{glm::round(point * 512.f)}};
  return Random{cell.x * 73'856'093U ^ cell.y * 19'349'663U ^ cell.z * 83'492'791U ^ static_cast<uint32_t>(seed)};
}

// The lower limit on the size keeps a flat shape from dividing by zero; its fraction along that
// axis is 0.
Vec3 fraction_within(const Bounds& bounds, Vec3 point) { return (point - bounds.min) / glm::max(bounds.size(), 1e-6f); }

// Sums the normals of a fan of triangles around the first corner. The length grows with the area,
// and a collapsed face gives about zero.
Vec3 normal_of(const Shape& shape, const Shape::Face& face) {
  Vec3 sum;
  const auto at = [&](size_t corner) { return shape.points[face[corner].point]; };
  for (size_t i = 2; i < face.size(); ++i) sum += face_normal(at(0), at(i - 1), at(i));
  return sum;
}

}  // namespace

void MeshBuilder::add(Shape shape, const Finish& finish, const Mat4& placement) {
  Bounds bounds;
  for (const Vec3 point : shape.points) bounds.include(point);
  std::vector<Vec3> fractions;
  // Fractions and random numbers are taken from the point before it moves, so coinciding points
  // stray alike and no gaps open between faces.
  for (Vec3& point : shape.points) {
    const float height = fractions.emplace_back(fraction_within(bounds, point)).y;
    Random random = random_at(point, finish.seed);
    // With a taper of 0.5, a point halfway up is narrowed to 0.75 of its distance from the centre.
    const Vec2 narrowing = lerp(Vec2{1}, finish.taper, height);
    point = bounds.centre() + (point - bounds.centre()) * Vec3{narrowing.x, 1, narrowing.y};
    point += finish.rough * Vec3{random.between(-1, 1), random.between(-1, 1), random.between(-1, 1)};
  }

  // Gathered by point after the bending, so faces that share a point also share its normal.
  std::vector<Vec3> smooth_normals(finish.smooth ? shape.points.size() : 0);
  for (size_t i = 0; finish.smooth && i < shape.faces.size(); ++i) {
    for (const Shape::Corner& corner : shape.faces[i]) smooth_normals[corner.point] += normal_of(shape, shape.faces[i]);
  }

  const size_t first_vertex = mesh_.vertices.size(), first_index = mesh_.indices.size();
  // The placement's offset is mixed in, so equal shapes in different places get different shades.
  Random shades = random_at(Vec3{placement[3]} + bounds.max, finish.seed);
  for (const Shape::Face& face : shape.faces) {
    const Vec3 normal = normal_of(shape, face);
    // A collapsed face has no direction, and normalising it would give invalid numbers.
    if (glm::length(normal) < 1e-10f) continue;
    const Vec3 unit_normal = glm::normalize(normal);
    const float shade = 1 + finish.vary * shades.between(-1, 1);
    // Faces do not share vertices, since shade, cap colour and texture position can differ from
    // face to face.
    const auto base = static_cast<uint32_t>(mesh_.vertices.size());
    for (const auto [point, around] : face) {
      const Vec3 fraction = fractions[point];
      Colour colour = lerp(finish.colour, finish.top_colour.value_or(finish.colour), fraction.y);
      if (finish.cap_colour && unit_normal.y > cap_steepness) colour = *finish.cap_colour;
      const Vec2 uv = finish.mapping == Finish::Mapping::around ? around
                      : finish.mapping == Finish::Mapping::top  ? Vec2{fraction.x, fraction.z}
                                                                : Vec2{fraction};
      mesh_.vertices.push_back({shape.points[point], finish.smooth ? smooth_normals[point] : unit_normal,
                                finish.uv.at(uv), pack(colour.shaded(shade)), finish.glow});
    }
    // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3, which suits convex
    // faces.
    for (uint32_t i = 2; i < face.size(); ++i)
      mesh_.indices.insert(mesh_.indices.end(), {base, base + i - 1, base + i});
  }
  place_from(first_vertex, first_index, placement);
}

void MeshBuilder::add(const Mesh& mesh, const Mat4& placement, Colour tint) {
  const size_t first_vertex = mesh_.vertices.size(), first_index = mesh_.indices.size();
  for (Vertex vertex : mesh.vertices) {
    const Vec4 own = Vec4{vertex.colour} / 255.f;
    vertex.colour = pack(Colour{own.r, own.g, own.b, own.a} * tint);
    mesh_.vertices.push_back(vertex);
  }
  // Indices count from the added mesh's own start, so they shift by the vertices already here.
  for (const uint32_t index : mesh.indices) mesh_.indices.push_back(static_cast<uint32_t>(first_vertex) + index);
  place_from(first_vertex, first_index, placement);
}

void MeshBuilder::place_from(size_t first_vertex, size_t first_index, const Mat4& placement) {
  const glm::mat3 linear{placement};
  // The inverse transpose keeps normals at right angles to their faces under uneven scaling.
  const glm::mat3 for_normals = glm::inverseTranspose(linear);
  for (Vertex& vertex : std::span{mesh_.vertices}.subspan(first_vertex)) {
    vertex.position = transform_point(placement, vertex.position);
    vertex.normal = normalised(for_normals * vertex.normal * 1e3f);  // the normals of tiny faces are tiny
  }
  // A mirroring placement has a negative determinant and turns triangles clockwise. Swapping two
  // corners turns them back, so they still face outwards.
  if (glm::determinant(linear) >= 0) return;
  for (size_t i = first_index; i < mesh_.indices.size(); i += 3) std::swap(mesh_.indices[i + 1], mesh_.indices[i + 2]);
}

Asset<Mesh> MeshBuilder::build() {
  mesh_.vertices.shrink_to_fit();
  mesh_.commit();
  return std::make_shared<Mesh>(std::exchange(mesh_, {}));
}

}  // namespace engine
