#pragma once

#include "engine/render/font.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/active_list.hpp"
#include "engine/scene/reflection.hpp"

namespace engine {

/// Each renderer has a material of its own. Texture and colour multiply the mesh's vertex colours.
struct Material {
  std::string original = "Default";
  Asset<Picture> texture;
  Vec2 offset;
  Vec2 tiling{1};
  Colour colour;
  Colour emission = colours::black;
  /// Blended by its alpha, after everything solid. A colour or opacity below 1 implies it.
  bool transparent = false;
  /// Adds its light to what is behind it.
  bool additive = false;

  std::string name() const { return original + " (Instance)"; }
};

/// Something that cameras draw. Disabling it hides it.
class Renderer : public Listed<Renderer, Component>, public Material {
 public:
  /// Among blended things, higher orders are drawn later; within an order, nearer ones are.
  int draw_order = 0;

  static void describe(Reflection<Renderer>& r);

  Material& material() { return *this; }
  const Material& material() const { return *this; }
  /// In world space.
  virtual Bounds bounds() const = 0;
  /// Adds its unlit triangles, for a camera turned that way. The list comes set up for the object.
  virtual void paint(DrawList& /*list*/, Quat /*camera_rotation*/) const {}
};

/// Draws a model resource, or the shapes written inside its element.
class MeshRenderer final : public Renderer {
 public:
  Asset<Mesh> mesh;
  /// Wears the texture of this one, as the sleeves of a jersey do.
  Ref<Renderer> texture_of;
  bool two_sided = false;
  bool fogged = true;

  static void describe(Reflection<MeshRenderer>& r);
  Bounds bounds() const override;
  const Asset<Picture>& shown_texture() const { return texture_of ? texture_of->texture : texture; }

 private:
  void read_shapes(const Element& element);
};

/// A picture in its object's xy plane, or facing the camera.
class SpriteRenderer final : public Renderer {
 public:
  Asset<Picture> sprite;
  Vec2 size{1};
  bool billboard = false;

  static void describe(Reflection<SpriteRenderer>& r);
  Bounds bounds() const override;
  void paint(DrawList& list, Quat camera_rotation) const override;
};

/// Text in its object's xy plane; its size is in world units.
class WorldText final : public Renderer, public TextStyle {
 public:
  std::string text;
  Vec2 box;               ///< to wrap or shrink in, if any
  float resolution = 64;  ///< pixels that a letter is rasterised at

  WorldText() { size = 1; }
  static void describe(Reflection<WorldText>& r);
  Bounds bounds() const override;
  void paint(DrawList& list, Quat camera_rotation) const override;
};

}  // namespace engine
