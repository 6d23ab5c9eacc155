/*
 * Turns model markup into meshes. Mesh::load fetches the element tree, and mesh_of_children builds
 * its children once and keeps the result on the element. add_model_element walks down the tree,
 * passing placement and finish from groups to their children, while the helpers read attributes
 * and make shapes. Attributes must be read before reject_unread() is called on their element.
 */
#include "engine/render/model.hpp"

#include <fmt/core.h>

#include "engine/core/geometry.hpp"
#include "engine/core/lists.hpp"
#include "engine/scene/markup.hpp"

namespace engine {
namespace {

constexpr int default_segments = 8;

Mat4 placement_of(const Element& e) {
  return compose(e.get("at", Vec3{}), from_euler(e.get("turn", Vec3{})), e.get("scale", Vec3{1}));
}

/// Groups hand their finish down; a new colour ends the blends that went with the old one.
Finish finish_of(const Element& e, Finish finish) {
  if (const auto colour = e.optional<Colour>("colour")) {
    finish.colour = *colour;
    finish.top_colour = finish.cap_colour = std::nullopt;
  }
  // Shade works on the inherited colour, so nested shades add to each other's effect. Top and cap
  // colours are read after the colour has cleared them, so one element can set all three.
  finish.colour = finish.colour.shaded(e.get("shade", 1.f));
  if (const auto top = e.optional<Colour>("top")) finish.top_colour = top;
  if (const auto cap = e.optional<Colour>("cap")) finish.cap_colour = cap;
  finish.glow = e.get("glow", finish.glow);
  finish.vary = e.get("vary", finish.vary);
  finish.rough = e.get("rough", finish.rough);
  finish.taper = e.get("taper", finish.taper);
  finish.seed = e.get("seed", finish.seed);
  finish.smooth = e.get("smooth", finish.smooth);
  finish.mapping = e.get("map", finish.mapping);
  finish.uv = e.get("uv", finish.uv);
  return finish;
}

template <class Point>
std::vector<Point> points_of(const Element& e, std::string_view attribute, size_t fewest) {
  std::vector<Point> points = e.list<Point>(attribute);
  if (points.size() < fewest) e.fail(fmt::format("<{}> needs at least {} \"{}\"", e.name, fewest, attribute));
  return points;
}

int segments_of(const Element& e) {
  const int segments = e.get("segments", default_segments);
  if (segments < 3) e.fail("a round shape needs at least 3 segments");
  return segments;
}

Shape tube_of(const Element& e) {
  std::vector<Vec3> path = points_of<Vec3>(e, "path", 2);
  // The path's points become the corners of a curve sampled at both ends and between: 4 steps give
  // 5 points, at 0, 0.25, 0.5, 0.75 and 1.
  if (const int steps = e.get("curve", 0); steps > 0) {
    const std::vector<Vec3> corners = std::exchange(path, {});
    for (int i = 0; i <= steps; ++i)
      path.push_back(spline_point(corners, static_cast<float>(i) / static_cast<float>(steps)));
  }
  return shapes::tube(path, points_of<float>(e, "radius", 1), segments_of(e));
}

/// A ring without points takes those of the ring before.
Shape loft_of(const Element& e) {
  std::vector<shapes::Ring> rings;
  std::vector<Vec3> outline;
  for (const Element& ring : e.children) {
    if (ring.name != "ring") ring.fail("a <loft> holds only <ring>");
    // The outline is kept as written, before any placement, so a ring that reuses it is not moved
    // by the previous ring's placement.
    if (ring.find("points") || outline.empty()) outline = points_of<Vec3>(ring, "points", 3);
    if (!rings.empty() && outline.size() != rings.front().size())
      ring.fail("every ring needs the same number of points");
    const Mat4 placement = placement_of(ring);
    // Moves the copy stored in `rings`, not the outline itself.
    for (Vec3& point : rings.emplace_back(outline)) point = transform_point(placement, point);
    // Rings do not pass through add_model_element, so their leftover attributes are checked here.
    ring.reject_unread();
  }
  return shapes::loft(rings, e.get("joined", false));
}

// A loft comes first because it is the one shape with children; the check after it turns them away
// for the others.
Shape shape_of(const Element& e) {
  if (e.name == "loft") return loft_of(e);
  if (!e.children.empty()) e.fail(fmt::format("<{}> cannot hold other elements", e.name));
  if (e.name == "box") return shapes::box(e.get<Vec3>("size"), e.get("bevel", 0.f));
  if (e.name == "sphere") return shapes::sphere(e.get<float>("radius"), segments_of(e));
  if (e.name == "tube") return tube_of(e);
  if (e.name == "face") return shapes::face(points_of<Vec3>(e, "points", 3));
  // Cell counts lose their fraction and are at least 1: 2.7 becomes 2, and 0 becomes 1.
  if (e.name == "grid") return shapes::grid(e.get<Vec2>("size"), glm::max(Size{e.get("cells", Vec2{1})}, 1));
  if (e.name == "lathe") return shapes::lathe(points_of<Vec2>(e, "profile", 2), segments_of(e), e.get("joined", false));
  if (e.name == "extrude") {
    return shapes::extrusion(points_of<Vec2>(e, "points", 3), e.get<float>("depth"), e.get("bevel", 0.f));
  }
  if (e.name == "cylinder") {
    // A cylinder is a lathe with a two-point profile centred on the origin: radius 1 and height 4
    // give (1, -2) and (1, 2).
    const float radius = e.get<float>("radius"), half = e.get<float>("height") / 2;
    return shapes::lathe(std::array<Vec2, 2>{{{radius, -half}, {radius, half}}}, segments_of(e));
  }
  e.fail(fmt::format("there is no shape <{}>", e.name));
}

}  // namespace

// The finish is passed by value, so what one child changes does not reach its siblings.
void add_model_element(MeshBuilder& builder, const Element& element, const Mat4& outer, Finish finish) {
  finish = finish_of(element, finish);
  std::vector<Mat4> placements{outer * placement_of(element)};
  if (const auto axis = element.optional<Axis>("mirror")) {
    Vec3 flip{1};
    flip[static_cast<int>(*axis)] = -1;
    // The flip comes after the element's own placement but within its parent's, so it mirrors
    // across the parent's origin. Flipping the first axis puts an element at (2, 0, 0) also at
    // (-2, 0, 0). MeshBuilder corrects the winding of the mirrored copy.
    placements.push_back(outer * compose({}, {}, flip) * placement_of(element));
  }
  for (const Mat4& placement : placements) {
    if (element.name == "group") {
      // Children are added once per placement, so a mirrored child in a mirrored group appears
      // four times.
      for (const Element& child : element.children) add_model_element(builder, child, placement, finish);
    } else if (element.name == "include") {
      const Asset<Mesh> mesh = Mesh::load(element.get<std::string>("model"));
      if (!mesh) element.fail(fmt::format("there is no model \"{}\"", element.get<std::string>("model")));
      // An included mesh keeps its own finish; only the colour reaches it, as a tint.
      builder.add(*mesh, placement, finish.colour);
    } else {
      builder.add(shape_of(element), finish, placement);
    }
  }
  // This must stay last: a group, a shape and an include read different attributes, and those
  // nobody asked for are refused.
  element.reject_unread();
}

Asset<Mesh> mesh_of_children(const Element& element) {
  // Later calls for the same element share the mesh built first, so edits to the element after
  // that have no effect. The cast below relies on `product` holding nothing but a Mesh.
  if (!element.product) {
    MeshBuilder builder;
    for (const Element& child : element.children) add_model_element(builder, child);
    element.product = builder.build();
  }
  return std::static_pointer_cast<const Mesh>(element.product);
}

Asset<Mesh> Mesh::load(std::string_view path) {
  const Asset<Element> model = markup::load(path);
  // Null stands both for a resource that did not load and for a root that is not <model>. An
  // include reports it as an error; other callers must check for it.
  return model && model->name == "model" ? mesh_of_children(*model) : nullptr;
}

}  // namespace engine
