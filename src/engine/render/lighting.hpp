#pragma once

#include "engine/render/mesh.hpp"
#include "engine/scene/active_list.hpp"
#include "engine/scene/reflection.hpp"

namespace engine {

/// The sky, the sun and the haze. Of several, the last that is running counts.
struct Atmosphere {
  Colour zenith{0.24f, 0.56f, 0.84f};
  Colour horizon{1, 0.89f, 0.69f};
  /// How far above the horizon, in degrees, the sky has taken the zenith's colour.
  float spread = 28;
  Vec3 sun_direction{-0.45f, 0.75f, -0.5f};  ///< towards the sun
  Colour sunlight{0.62f, 0.54f, 0.42f};
  /// The light from the sky and that thrown back by the ground.
  Colour shade{0.56f, 0.6f, 0.72f};
  Colour bounce{0.5f, 0.42f, 0.42f};
  /// Things fade into the horizon's colour between these distances, by at most `fog_strength`.
  bool fog = true;
  Vec2 fog_range{30, 400};
  float fog_strength = 0.9f;
  /// Sun, stars and clouds: a model that stays around the eye, blended over the sky behind everything else.
  Asset<Mesh> dome;
};

class Sky final : public Listed<Sky, Component>, public Atmosphere {
 public:
  static void describe(Reflection<Sky>& r);
  /// Null in a scene without one, which then gets the default atmosphere.
  static Sky* current();
};

/// A lamp that lights the vertices around it. The few nearest to the camera are drawn.
class Light final : public Listed<Light, Component> {
 public:
  Colour colour;
  float intensity = 1;
  float range = 6;

  static void describe(Reflection<Light>& r);
};

}  // namespace engine
