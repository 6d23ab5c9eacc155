/*
 * Zooms a camera by the change in distance between two fingers, and offers a separate clamp to a
 * narrower field of view.
 */
#include "game/foundation/input/pinch_zoom.hpp"

#include "game/editor/scene/editor_pause.hpp"

namespace game {

static const Register<PinchZoom> registered;

bool hold_within_zoom_limits(Camera& camera) {
  const float held = std::clamp(camera.field_of_view, 50.f, 70.f);
  // The exchange stores the clamped value and returns the old one, so 75 becomes 70 and the answer
  // is true.
  return std::exchange(camera.field_of_view, held) != held;
}

void PinchZoom::describe(Reflection<PinchZoom>& r) {
  r.field("perspectiveZoomSpeed", &PinchZoom::perspectiveZoomSpeed).field("orthoZoomSpeed", &PinchZoom::orthoZoomSpeed);
  r.field("_camera", &PinchZoom::_camera);
}

void PinchZoom::on_frame() {
  const std::span<const Touch> touches = input::touches();
  if (Editortarget::ispaused || touches.size() != 2) return;
  const Vec2 span = touches[0].position - touches[1].position;
  // The distance before this frame's movement minus the distance now: fingers going from 100 to
  // 120 pixels apart give -20, which narrows the view by 10 at a speed of 0.5.
  const float pinch = glm::length(span - touches[0].delta + touches[1].delta) - glm::length(span);
  if (_camera->orthographic) {
    _camera->size = std::max(_camera->size + pinch * orthoZoomSpeed, 0.1f);
  } else {
    _camera->field_of_view = std::clamp(_camera->field_of_view + pinch * perspectiveZoomSpeed, 45.f, 90.f);
  }
}

}  // namespace game
