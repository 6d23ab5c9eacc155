/*
 * Ties the fields of the renderers to their names in the data, and works out the bounds of meshes,
 * sprites and world text and the painting of the latter two. Bounds are taken about the object's
 * origin and carried into world space by its matrix. Without a mesh or sprite they are empty.
 */
#include "engine/render/renderers.hpp"

#include "engine/render/model.hpp"

namespace engine {
namespace {

// A cube about the origin, so that it holds flat contents of that reach whichever way they are
// turned, as a billboard needs.
Bounds reach_of(const Object& object, float radius) {
  return Bounds{Vec3{-radius}, Vec3{radius}}.transformed(object.matrix());
}

}  // namespace

static const Register<MeshRenderer, SpriteRenderer, WorldText> registered;

void Renderer::describe(Reflection<Renderer>& r) {
  r.field("material", &Material::original).field("texture", &Material::texture).field("offset", &Material::offset);
  r.field("tiling", &Material::tiling).field("colour", &Material::colour).field("emission", &Material::emission);
  r.field("transparent", &Material::transparent).field("additive", &Material::additive);
  r.field("order", &Renderer::draw_order);
}

void MeshRenderer::describe(Reflection<MeshRenderer>& r) {
  r.base<Renderer>().field("model", &MeshRenderer::mesh).field("two_sided", &MeshRenderer::two_sided);
  r.field("texture_of", &MeshRenderer::texture_of)
      .field("fog", &MeshRenderer::fogged)
      .content(&MeshRenderer::read_shapes);
}

// Fills the same `mesh` as the `model` field, so whichever is read last stays.
void MeshRenderer::read_shapes(const Element& element) { mesh = mesh_of_children(element); }

Bounds MeshRenderer::bounds() const { return mesh ? mesh->bounds().transformed(object().matrix()) : Bounds{}; }

void SpriteRenderer::describe(Reflection<SpriteRenderer>& r) {
  r.base<Renderer>().field("sprite", &SpriteRenderer::sprite).field("size", &SpriteRenderer::size);
  r.field("billboard", &SpriteRenderer::billboard);
}

// Half the diagonal reaches the corners: a sprite of 3 by 4 gives a radius of 2.5.
Bounds SpriteRenderer::bounds() const { return sprite ? reach_of(object(), glm::length(size) / 2) : Bounds{}; }

void SpriteRenderer::paint(DrawList& list, Quat camera_rotation) const {
  // Keeps the object's position and scale but puts the camera's rotation in place of its own.
  if (billboard) list.transform = compose(object().position(), camera_rotation, object().scale());
  list.use_picture(sprite);
  list.rectangle(Rect::between(-size / 2.f, size / 2.f), colour, {offset.x, offset.y, tiling.x, tiling.y});
}

void WorldText::describe(Reflection<WorldText>& r) {
  r.base<Renderer>().field("text", &WorldText::text).field("box", &WorldText::box);
  r.field("resolution", &WorldText::resolution);
  describe_for(r);
}

// A rough reach that needs no layout: five ASCII letters at size 1 give a radius of 5.
// `text.size()` counts bytes, so other letters count more than once.
Bounds WorldText::bounds() const { return reach_of(object(), size * static_cast<float>(text.size())); }

void WorldText::paint(DrawList& list, Quat) const {
  // Laid out about the origin and placed afterwards: snapping to pixels would make moving text tremble.
  const Mat4 placement = std::exchange(list.transform, Mat4{1});
  // Marks where this text begins, so that points already in the list are not moved again below.
  const size_t first = list.points().size();
  // The last argument is pixels for each world unit: a resolution of 64 at size 0.5 makes 128.
  paint_text(list, text, *this, colour, Rect::between(-box / 2.f, box / 2.f), resolution / size);
  list.move_points_from(first, placement);
}

}  // namespace engine
