#pragma once

#include "game/prelude.hpp"

namespace game {

/// Pans its object with a one-finger drag, lets it coast, and keeps it within the level.
class RTCameraController final : public Behaviour {
 public:
  static inline Ref<RTCameraController> me;
  /// The drag has been a flick.
  static inline bool CamSlide = false;

  float XLimit = 0, XMaxLimt = infinity;
  float YLimit = -10, YMaxLimt = 80;

  static void describe(Reflection<RTCameraController>& r);
  /// Allows or forbids panning; either way the camera stops.
  void cameraSliderOnn(bool on);

 private:
  void on_start() override;
  void on_frame() override;
  void SetXMaxLimit();
  void drag();
  void coast();

  bool cameraSliderOn = true;
  bool mouseDown = false;
  Vec2 last_pointer_, last_move_;  // pixels
  Vec2 coasting_;                  // world units a frame
};

/// The older way to move the view, by held buttons: the held axis speeds up while the others drift.
class MainCamera final : public Behaviour {
 public:
  static inline Ref<MainCamera> mee;

  int x = 1, y = 1, z = 1;
  bool LeftPressed = false, RightPressed = false, UpPressed = false, DownPressed = false;
  bool ZoominPressed = false, ZoomoutPressed = false;
  bool zoomend = false, nottouch = false;

 private:
  void on_start() override { mee = this; }
  void on_frame() override;
  void push(Axis axis, int& speed, int direction);
};

/// Lets a camera that draws over the one above it follow that one's zoom.
class OverlayCamera final : public Behaviour {
  void on_late_frame() override;
};

}  // namespace game
