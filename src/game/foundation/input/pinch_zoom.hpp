#pragma once

#include "game/prelude.hpp"

namespace game {

/// Brings the field of view back within the zoom buttons' range, and answers whether it had left it.
bool hold_within_zoom_limits(Camera& camera);

/// Zooms a camera with two fingers, unless the editor is paused.
class PinchZoom final : public Behaviour {
 public:
  // For each pixel of pinch.
  float perspectiveZoomSpeed = 0.5f;
  float orthoZoomSpeed = 0.5f;
  Ref<Camera> _camera;

  static void describe(Reflection<PinchZoom>& r);
  bool IsSizeLimitsCrossed() { return hold_within_zoom_limits(*_camera); }

 private:
  void on_frame() override;
};

}  // namespace game
