#include "engine/render/graphics.hpp"

#include "engine/platform/screen.hpp"
#include "engine/render/gl/camera_pass.hpp"
#include "engine/scene/assembly.hpp"

namespace engine {
namespace {

gl::Stage live_stage() {
  const Sky* sky = Sky::current();
  return {Camera::running.snapshot(), Renderer::running.snapshot(), Light::running.snapshot(),
          sky ? static_cast<const Atmosphere&>(*sky) : Atmosphere{}};
}

/// A snapshot's objects never come to life, so their own switches tell what is shown.
void gather(const Object& object, gl::Stage& stage) {
  if (!object.is_switched_on()) return;
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    if (auto* camera = dynamic_cast<Camera*>(component.get())) stage.cameras.push_back(camera);
    if (auto* renderer = dynamic_cast<Renderer*>(component.get())) stage.renderers.push_back(renderer);
    if (auto* lamp = dynamic_cast<Light*>(component.get())) stage.lamps.push_back(lamp);
    if (auto* sky = dynamic_cast<Sky*>(component.get())) stage.atmosphere = *sky;
  }
  for (const Object& child : object.children()) gather(child, stage);
}

gl::Target window() { return {0, screen::state.size}; }

}  // namespace

struct Graphics::Parts {
  gl::Device device{[this](const Element& snapshot, const gl::Target& target) {
    const std::unique_ptr<Object> objects = Assembly::build(snapshot.children);
    gl::Stage stage;
    gather(*objects, stage);
    gl::draw_stage(device, std::move(stage), target);
  }};
  // A multisampled picture can only be resolved into a buffer of exactly its format, which the window's may not be.
  std::optional<gl::Surface> smooth, resolved;
};

Graphics::Graphics() : parts_(std::make_unique<Parts>()) {}
Graphics::~Graphics() = default;

void Graphics::draw(const DrawList& overlay, bool antialias) {
  auto& [device, smooth, resolved] = *parts_;
  if (!antialias || (smooth && smooth->target().size != window().size)) smooth.reset(), resolved.reset();
  if (antialias && !smooth)
    smooth.emplace(window().size, gl::Device::samples), resolved.emplace(window().size, 0, gl::Surface::Depth::none);

  device.prepare(overlay);
  gl::draw_stage(device, live_stage(), smooth ? smooth->target() : window());
  if (smooth) {
    smooth->target().copy_to(resolved->target());
    resolved->target().copy_to(window());
  }
  window().bind();
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The z of a UI object has no meaning here, so it is flattened.
  device.draw(overlay, compose({-1, -1, 0}, {}, {2.f / screen::size(), 0}));
  device.end_picture();
}

Pixels Graphics::read_pixels() const { return window().read(); }
void Graphics::finish() const { glFinish(); }

}  // namespace engine
