/*
 * Runs the handle by which a piece is picked, moved, turned and deleted. Outside a test ride,
 * on_frame treats a release, then a press, then the drag in progress. press() finds what lies
 * under the pointer and starts a turn or a move, which goes on until release() or park() clears
 * the flags. highLightedObject is the piece that a drag acts on; selectedObject, the one a delete
 * destroys, is cleared at a press unless the tutorial holds it, and is set again when a drag
 * begins. The late step scales the handle to keep it clear of buttons.
 */
#include "game/editor/pieces/piece_handle.hpp"

#include "game/editor/scene/editor_camera.hpp"
#include "game/editor/scene/editor_helpers.hpp"
#include "game/editor/scene/main_view.hpp"
#include "game/editor/tutorial/older_tutorial.hpp"
#include "game/editor/tutorial/tutorial.hpp"

namespace game {
namespace {

const Vec3 parking_place{-200, 0, -3};
constexpr std::string_view move_plane = "TranslatingPlane", turn_plane = "RotatingPlane";
constexpr float idle_alpha = 0.3f, held_alpha = 0.8f;
constexpr float lowest_y = -2205;
constexpr float bottom_strip = 1 - 1 / 1.05f;  // of the screen's height
constexpr float pick_range = 1e4f;
/// The share of the screen, from the delete button's top left corner, in which a press deletes.
constexpr Vec2 delete_zone_share{0.2f, 0.15f};
/// Near a button the handle shrinks so that its ring stays clear, though never below this share of its size. It takes
/// whole steps of its size, so that its colliders are seldom made again.
constexpr float smallest_handle = 0.4f, handle_size_steps = 20;
/// Canvas units kept between the ring and a button.
constexpr float air_round_the_ring = 8;
constexpr float faintest = 0.05f;
/// A control that covers this share of the screen is a page that the handle lies under, not a button beside it.
constexpr float backdrop_share = 0.5f;

bool is_in_delete_zone(Vec2 pointer) {
  // The box is measured from the top and the pointer from the bottom, hence the flip. On a 1000 by
  // 500 screen with the box's corner at (800, 0), a press at (900, 480) is (100, 20) from it, a
  // share of (0.1, 0.04), and lies in the zone.
  const Vec2 from_corner = Vec2{pointer.x, screen::size().y - pointer.y} - MainView::closeBtnBox.min();
  return !MainView::closeBtnBox.empty() &&
         Rect{0, 0, delete_zone_share.x, delete_zone_share.y}.contains(from_corner / screen::size());
}

/// Where a press deletes, with the button that is drawn there, in pixels from the bottom left.
Rect delete_area() {
  const Rect& button = MainView::closeBtnBox;
  const Vec2 far_corner = glm::max(button.max(), button.min() + delete_zone_share * screen::size());
  return Rect::between({button.x, screen::size().y - far_corner.y}, {far_corner.x, screen::size().y - button.y});
}

// Zero inside the rectangle. For one from (0, 0) to (10, 10), the point (13, 14) is 3 and 4
// outside, so 5 away.
float distance_to(const Rect& rect, Vec2 point) {
  return glm::length(glm::max(glm::max(rect.min() - point, point - rect.max()), Vec2{0}));
}

/// The pixels from `centre` to the nearest button on screen, or to the delete button while that shows.
float room_around(Vec2 centre) {
  const Rect screen = screen::rect();
  float room = infinity;
  Control::running.for_each([&](const Control& control) {
    const Widget* widget = control.object().get<Widget>();
    const Rect seen = widget ? widget->screen_rect().overlap(screen) : Rect{};
    const bool is_button = !seen.empty() && seen.width * seen.height < backdrop_share * screen.width * screen.height;
    if (is_button && control.object().shown_opacity() >= faintest) room = std::min(room, distance_to(seen, centre));
  });
  if (RTController::selectedObject && !MainView::closeBtnBox.empty())
    room = std::min(room, distance_to(delete_area(), centre));
  return room;
}

bool is_stage(const Object& object) {
  return object.name() == "Plane003" || object.name() == "Crash" || (object.parent() && is_stage(*object.parent()));
}

// remove_selection() leaves a deleted piece in InventortList, so emptied and doomed entries are
// passed over here.
Ref<Object> piece_owning(const Object& part) {
  const auto owns = [&](const Ref<Object>& piece) { return piece && !piece->is_doomed() && part.is_within(*piece); };
  const auto found = std::ranges::find_if(RTController::InventortList, owns);
  return found == RTController::InventortList.end() ? nullptr : *found;
}

void allow_panning(bool allowed) {
  if (RTCameraController::me) RTCameraController::me->cameraSliderOnn(allowed);
}

}  // namespace

static const Register<RTController> registered;

void RTController::describe(Reflection<RTController>& r) { r.field("cameraUsing", &RTController::cameraUsing); }

void RTController::on_start() {
  object().set_position({parking_place.x, 0, 0});
  ControllerOnScreen = false;
}

void RTController::on_frame() {
  if (input::touches().size() > 1) return;
  if (Poslock && Rotlock) return end_for_tutorial();
  if (MainView::nowinTestMode) {
    object().set_position(parking_place);
    ControllerOnScreen = false;
    return;
  }
  // Release comes first, so a frame that holds both ends the old drag before the new one starts.
  if (input::pointer_released()) release();
  if (input::pointer_pressed()) press();
  // turn() and move() use highLightedObject without a check, so a drag whose piece is gone ends
  // here.
  if ((isRotating || isTranslating) && !highLightedObject) park();
  if (isRotating) turn();
  if (isTranslating) move();
}

void RTController::on_late_frame() { fit_between_buttons(); }

void RTController::fit_between_buttons() {
  const Object* ring = object().find_child(turn_plane);
  const auto* look = ring ? ring->get<MeshRenderer>() : nullptr;
  if (!look || !look->mesh || !cameraUsing) return;
  const Vec3 centre = cameraUsing->world_to_screen(object().position());
  if (centre.z <= 0 || !screen::rect().contains(Vec2{centre})) return;
  // The ring faces the camera, so its radius on screen is that of its widest point across, at full size.
  const float reach = look->mesh->bounds().max.x;
  const Vec3 rim = object().position() + cameraUsing->object().right() * reach;
  const float full_radius = glm::distance(Vec2{cameraUsing->world_to_screen(rim)}, Vec2{centre});
  if (full_radius <= 0) return;
  const float room = room_around(Vec2{centre}) - air_round_the_ring * Canvas::pixels_per_unit();
  // Rounded down, so the ring stays within the room until the lower limit applies. With a radius
  // of 100 and room for 67, 13.4 steps become 13 and the scale 0.65; room for 20 gives 0.2, which
  // is raised to 0.4.
  const float steps = std::floor(room / full_radius * handle_size_steps) / handle_size_steps;
  object().set_local_scale(Vec3{std::clamp(steps, smallest_handle, 1.f)});
}

void RTController::end_for_tutorial() {
  if (Tutorialhelp::is_live()) Tutorialhelp::Obj->HideRTController();
  Tutorialhelp::advance();
  // No later step will see this drag end.
  Leveleditorsound::ask("Stopsound");
  selectedObject = nullptr;
  park();
  set_enabled(false);
}

void RTController::release() {
  Leveleditorsound::ask("Stopsound");
  isRotating = isTranslating = false;
  set_plane_alpha(move_plane, idle_alpha);
  set_plane_alpha(turn_plane, idle_alpha);
  if (Tutorialhelp::handle_dropped(object().position())) Poslock = true;
  if (TutorialCheck* tutorial = TutorialCheck::running()) tutorial->handle_released(object());
}

void RTController::press() {
  if (input::pointer().y < screen::size().y * bottom_strip) return;
  // This comes before selectedObject is cleared, since that is the piece DeleteObject() destroys.
  if (!ui::press_was_on_ui() && is_in_delete_zone(input::pointer())) DeleteObject();
  if (!TutorialCheck::holds_selection()) selectedObject = nullptr;

  const Object* hit = cast_pointer_ray();
  if (!hit || is_stage(*hit)) {
    if (TutorialCheck::holds_selection()) return;
    park();
    return show_legacy_controls(true);
  }
  const Ref<Object> piece = piece_owning(*hit);
  if (piece) highLightedObject = selectedObject = piece;
  // The piece is already selected by now, so where the tutorial forbids dragging, a tap still
  // selects.
  if (TutorialCheck::inTutorialMoode && !TutorialCheck::allows_drag()) return;

  allow_panning(false);
  // A piece deleted by this same press may still be highlighted, and must not be dragged.
  const bool has_piece = highLightedObject && !highLightedObject->is_doomed();
  if (has_piece && hit->name() == turn_plane) {
    begin_turn();
  } else if (has_piece && (piece || hit->name() == move_plane)) {
    begin_move();
  } else if (ControllerOnScreen || !has_piece) {
    park();
  }
}

// A press on the interface gives null just as empty space does, so press() parks the handle for
// both, unless the tutorial holds the selection.
Object* RTController::cast_pointer_ray() const {
  if (ui::press_was_on_ui()) return nullptr;
  // The handle is drawn over the pieces, so it is also hit first.
  const Ray ray = cameraUsing->ray_through(input::pointer());
  RayHit3D hit = raycast_3d(ray, pick_range, physics::LayerMask{1} << object().layer());
  if (!hit) hit = raycast_3d(ray, pick_range);
  return hit ? &hit.collider->object() : nullptr;
}

void RTController::begin_turn() {
  selectedObject = highLightedObject;
  set_plane_alpha(turn_plane, held_alpha);
  // Keeps the angle between piece and pointer, so that the piece does not jump. A piece at 30
  // degrees gripped at 50 stores -20; with the pointer at 95, turn() sets 75.
  rotoffset = highLightedObject->local_euler().z - pointer_angle();
  ControllerOnScreen = isRotating = true;
}

void RTController::begin_move() {
  Leveleditorsound::ask("Checksoundloop", int{Leveleditorsound::moving});
  selectedObject = highLightedObject;
  const Vec3 place = highLightedObject->position();
  // With snapping off, a piece at (10, 4) pressed at (9, 3) stores (1, 1), and a pointer at (12,
  // 3) then puts it at (13, 4).
  transOffset = Vec2{place} - pointer_at(place.z);
  // move() snaps only once the pointer has left this spot, so a still tap does not pull the piece
  // onto the grid.
  snapped_pointer_ = input::pointer();
  object().set_euler(highLightedObject->euler() + cameraUsing->object().euler());
  set_plane_alpha(move_plane, held_alpha);
  ControllerOnScreen = isTranslating = true;
}

void RTController::turn() {
  Leveleditorsound::ask("Checksoundloop", int{Leveleditorsound::turning});
  const Vec3 angles{0, 0, wrap_angle(pointer_angle() + rotoffset)};
  object().set_euler(angles + cameraUsing->object().euler());
  highLightedObject->set_local_euler(angles);
  if (Tutorialhelp::handle_turned(angles.z)) Rotlock = true;
}

void RTController::move() {
  if (TutorialCheck* tutorial = TutorialCheck::running()) tutorial->hide_arrow();
  Vec2 place = pointer_at(highLightedObject->position().z) + transOffset;
  if (object().position().y < lowest_y) {
    place = {object().position().x, lowest_y};
  } else if (SnapOn) {
    if (std::exchange(snapped_pointer_, input::pointer()) == input::pointer()) return;
    const Vec2 free = place - transOffset + snap_offset_;
    place = transOffset + Vec2{round_to_int(free.x), round_to_int(free.y)} * gridSize;
  }
  // A tap must not nudge the piece by a rounding error.
  if (glm::distance(place, Vec2{highLightedObject->position()}) > 1e-3f) highLightedObject->set_position({place, 0});
  object().set_position(highLightedObject->position());
}

void RTController::on_press() { snap_offset_ = Vec2{object().position()} - pointer_at(object().position().z); }

// Ends a drag of either kind and gives back the panning that press() switched off, which release()
// does not. selectedObject is left alone.
void RTController::park() {
  object().set_position(parking_place);
  ControllerOnScreen = isRotating = isTranslating = false;
  allow_panning(true);
}

void RTController::DeleteObject() {
  Leveleditorsound::ask("Checksound", int{Leveleditorsound::deleted});
  if (!TutorialCheck::inTutorialMoode) remove_selection();
}

void RTController::remove_selection() {
  if (!selectedObject) return;
  std::erase(MainView::allobjs, selectedObject);
  std::exchange(selectedObject, nullptr)->destroy();
}

void RTController::set_plane_alpha(std::string_view plane, float alpha) {
  Ref<Object> { object().find_child(plane) } -> require<Renderer>().colour.a = alpha;
}

// In degrees, counterclockwise from the right: a pointer 50 pixels right of the handle and 50
// above it gives 45.
float RTController::pointer_angle() const {
  const Vec2 arm = input::pointer() - Vec2{cameraUsing->world_to_screen(object().position())};
  return to_degrees(std::atan2(arm.y, arm.x));
}

// The depth is the distance in z from the camera to the wanted plane: a camera at -28 and a z of 0
// give 28.
Vec2 RTController::pointer_at(float z) const {
  return cameraUsing->screen_to_world({input::pointer(), z - cameraUsing->object().position().z});
}

}  // namespace game
