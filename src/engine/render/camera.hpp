#pragma once

#include "engine/physics/physics.hpp"
#include "engine/scene/active_list.hpp"
#include "engine/scene/reflection.hpp"

namespace engine {

/// Looks along its object's z axis. Cameras draw in the order of their depth, each over the one before.
class Camera final : public Listed<Camera, Component> {
 public:
  enum class Background { sky, colour, nothing };

  float field_of_view = 45;  ///< vertical
  bool orthographic = false;
  float size = 5;  ///< half the height that an orthographic camera sees
  float near_clip = 0.3f;
  float far_clip = 600;
  /// Slides the picture without turning the view, in shares of the screen: (-0.2, 0) puts the target left of centre.
  Vec2 shift;
  /// On a screen narrower than 16:9, sees more above and below in place of less at the sides.
  bool keep_width = false;
  int depth = 0;
  Background background = Background::sky;
  Colour colour = colours::black;
  /// The only layers that it sees, if any are listed.
  std::vector<int> layers;
  std::vector<int> hidden_layers;

  static void describe(Reflection<Camera>& r);
  /// The camera of the active object tagged "MainCamera".
  static Camera* main();

  bool sees(int layer) const;
  float aspect() const;
  Mat4 view_projection(float target_aspect) const;

  // Screen points are pixels from the bottom left; their z is the distance in front of the camera.
  Vec3 world_to_screen(Vec3 world_point) const;
  Vec3 screen_to_world(Vec3 screen_point) const;
  Ray ray_through(Vec2 screen_point) const;
  /// Takes a point as fractions of a target of that shape.
  Vec3 view_to_world(Vec2 fraction, float distance, float target_aspect) const;
  /// Half the width and height of what it sees at that distance.
  Vec2 half_extent(float distance, float target_aspect) const;
};

}  // namespace engine
