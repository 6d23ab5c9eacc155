#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/gl/device.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/renderers.hpp"

namespace engine::gl {

/// What there is to draw: the live scene, or the objects of a snapshot.
struct Stage {
  std::vector<Camera*> cameras;
  std::vector<Renderer*> renderers;
  std::vector<Light*> lamps;
  Atmosphere atmosphere;
};

/// Draws each camera's view: solid things from the front back, then the sky, then blended things from the back.
void draw_stage(Device& device, Stage stage, const Target& target);

}  // namespace engine::gl
