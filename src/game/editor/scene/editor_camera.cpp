/*
 * Moves the editor's view by drag or by held buttons, and copies a parent camera's zoom to its
 * overlay. In the drag path a press records the pointer, each held frame moves the view by the
 * pointer's latest step, and the release turns the last step into a speed that fades. Both
 * dragging and coasting test last_pointer_ against the lists, so a finger that ends there leaves
 * the view still.
 */
#include "game/editor/scene/editor_camera.hpp"

#include "game/editor/palette/piece_palette.hpp"
#include "game/editor/pieces/piece_handle.hpp"
#include "game/editor/scene/editor_pause.hpp"
#include "game/editor/scene/main_view.hpp"
#include "game/editor/tutorial/older_tutorial.hpp"

namespace game {
namespace {

constexpr float moveOffset = 0.03f;  // world units for each pixel
constexpr float flick_pixels = 60;
constexpr float coasting_decay = 0.9f;
constexpr int top_zoom_speed = 100;

/// The theme list's side of the screen, and the palette while it is open.
bool is_over_lists(Vec2 pointer) {
  const Vec2 place = pointer / screen::size();
  // On a screen of 1000 by 800 pixels this means x below 100, or y above 600 while the palette is
  // open.
  return place.x < 0.1f || (InventoryList::isOpen && place.y > 0.75f);
}

void stop_at_limits(float& place, float& speed, float low, float high) {
  // The speed goes to zero along with the clamp, so the view does not keep pushing at a limit.
  if (place < low || place > high) speed = 0;
  place = std::min(std::max(place, low), high);
}

}  // namespace

static const Register<RTCameraController, MainCamera, OverlayCamera> registered;

void RTCameraController::describe(Reflection<RTCameraController>& r) { r.field("XLimit", &RTCameraController::XLimit); }

void RTCameraController::on_start() {
  me = this;
  after(1, &RTCameraController::SetXMaxLimit);
}

void RTCameraController::SetXMaxLimit() {
  // Until this runs, or if the scene has no such object, the limit stays infinite.
  if (const Object* finish = find_object("LevelComplete_End")) XMaxLimt = finish->position().x;
}

void RTCameraController::cameraSliderOnn(bool on) {
  coasting_ = last_move_ = {};
  last_pointer_ = input::pointer();
  cameraSliderOn = on;
}

void RTCameraController::on_frame() {
  if (input::touches().size() > 1) return;
  if (input::pointer_pressed() && !MainView::nowinTestMode && !Editortarget::ispaused && !ui::press_was_on_ui()) {
    mouseDown = true;
    last_pointer_ = input::pointer();
  }
  if (input::pointer_released()) {
    mouseDown = CamSlide = false;
    // A last step of 10 pixels becomes a speed of 0.3 units a frame.
    coasting_ = std::exchange(last_move_, {}) * moveOffset;
  }
  if (cameraSliderOn) mouseDown ? drag() : coast();
}

void RTCameraController::drag() {
  // The exchange stores the new pointer and hands back the former one. It runs before the list
  // test, so a drag that comes out of the lists goes on without a jump.
  last_move_ = input::pointer() - std::exchange(last_pointer_, input::pointer());
  if (std::max(std::abs(last_move_.x), std::abs(last_move_.y)) > flick_pixels) CamSlide = true;
  if (is_over_lists(last_pointer_)) return;
  // The view moves against the pointer, so the level follows the finger: 100 pixels to the right
  // move the camera 3 units to the left.
  const Vec3 wanted = object().position() - Vec3{last_move_ * moveOffset, 0};
  if (TutorialCheck* tutorial = TutorialCheck::running(); tutorial && wanted.x > XLimit) tutorial->view_dragged();
  object().set_position({std::min(std::max(wanted.x, XLimit), XMaxLimt), std::max(wanted.y, YLimit), wanted.z});
}

void RTCameraController::coast() {
  if (is_over_lists(last_pointer_)) return;
  Vec3 place = object().position() - Vec3{coasting_, 0};
  // A speed of 0.3 gives steps of 0.3, 0.27, 0.243 and so on, about 3 units in all if no limit is
  // met.
  coasting_ *= coasting_decay;
  if (!MainView::nowinTestMode) stop_at_limits(place.y, coasting_.y, YLimit, YMaxLimt);
  stop_at_limits(place.x, coasting_.x, XLimit, XMaxLimt);
  object().set_position(place);
}

void MainCamera::on_frame() {
  if (RTController::selectedObject) return;
  nottouch = !input::pointer_held();
  if (nottouch) {
    if (z >= top_zoom_speed || z < 2) zoomend = z >= top_zoom_speed;
    ZoominPressed = LeftPressed = RightPressed = UpPressed = DownPressed = false;
  }
  if (RightPressed) push(Axis::x, x, 1);
  if (LeftPressed && x > 0) push(Axis::x, x, -1);
  if (UpPressed) push(Axis::y, y, 1);
  if (DownPressed && y > 0) push(Axis::y, y, -1);
  // From its start at 1, z changes by 2, so 99 still passes this test and the last push takes it
  // to 101.
  if (ZoominPressed && z < top_zoom_speed) push(Axis::z, z, 1);
  if (ZoomoutPressed) log::debug("{}red", z);
  if (ZoomoutPressed && z > 0) push(Axis::z, z, -1);
}

void MainCamera::push(Axis axis, int& speed, int direction) {
  // A push forward from speed 1 makes it 3 and moves that axis at 0.3 units a second; a push back
  // from 5 also makes it 3, but moves at -0.3.
  speed += 2 * direction;
  Vec3 velocity = Vec3{x, y, z} / 1000.f;
  velocity[static_cast<int>(axis)] = static_cast<float>(direction * speed) / 10;
  object().translate(velocity * game_time::delta());
}

void OverlayCamera::on_late_frame() {
  object().require<Camera>().field_of_view = object().parent()->require<Camera>().field_of_view;
}

}  // namespace game
