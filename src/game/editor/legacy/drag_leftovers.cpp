/*
 * Moves editor objects with the pointer in two ways and clears a shared selection at scene start.
 * Drag2 works in relative steps: a press records the pointer and names the object in
 * snapper::iammoving, then each physics step applies the pixels moved since the last one. myDrag
 * instead sets an absolute position each frame, by projecting the pointer into the world through
 * the main camera. Both work only between their press and the end of the drag.
 */
#include "game/editor/legacy/drag_leftovers.hpp"

#include "game/editor/legacy/shape_strip.hpp"
#include "game/editor/scene/main_view.hpp"

namespace game {
namespace {

constexpr float units_a_pixel = 0.04f;

/// The world point under the screen point, at that distance in front of the camera.
Vec3 under_pointer(const Camera& camera, Vec2 screen_point, float depth) {
  return camera.screen_to_world({screen_point, depth});
}

}  // namespace

static const Register<Drag2, myDrag, checkController> registered;

void Drag2::describe(Reflection<Drag2>& r) {
  using D = Drag2;
  r.field("normalCollisionCount", &D::normalCollisionCount).field("moveLimit", &D::moveLimit);
  r.field("collisionMoveFactor", &D::collisionMoveFactor).field("addHeightWhenClicked", &D::addHeightWhenClicked);
  r.field("freezeRotationOnDrag", &D::freezeRotationOnDrag).field("cam", &D::cam);
}

void Drag2::on_start() {
  myTransform = object();
  if (!cam) cam = Camera::main();
  if (!cam) {
    log::error("Can't find camera tagged MainCamera");
    return;
  }
  camTransform = cam->object();
  sqrMoveLimit = moveLimit * moveLimit;
}

void Drag2::on_press() {
  snapper::iammoving = object();
  canMove = true;
  MainView::OjbDragging = true;
  const Vec2 pointer = input::pointer();
  offset1 = {pointer.x, pointer.y, object().position().z};
  yPos = object().position().y;
}

void Drag2::on_release() {
  MainView::OjbDragging = false;
  stop_dragging();
}

void Drag2::stop_dragging() {
  dragStops = true;
  canMove = false;
}

void Drag2::on_physics_step() {
  if (!canMove) return;
  // Only y takes part in the movement. Storing the pointer in offset1 afterwards makes each step
  // count from the last one; without that, the whole distance would be added again every step. A
  // move of 20 pixels gives 0.8 units.
  const Vec3 pointer{object().position().x, input::pointer().y, 0};
  object().translate({0, (pointer.y - offset1.y) * units_a_pixel, 0}, Space::world);
  offset1 = pointer;
  // A finger that lifts ends the drag even when the release step does not come.
  for (const Touch& touch : input::touches()) {
    if (touch.phase == Touch::Phase::ended) stop_dragging();
  }
}

void myDrag::on_press() {
  log::debug("adda");
  isBeingDrag = true;
  if (const Camera* camera = Camera::main()) {
    mPos = under_pointer(*camera, input::pointer(), 0);
    object().set_position({mPos.x, mPos.y, object().position().z});
  }
}

void myDrag::on_frame() {
  if (!isBeingDrag) return;
  const Camera* camera = Camera::main();
  if (!camera) return;
  // The distance along z from camera to object, so that the projected point lies at the object's
  // own depth.
  const float depth = object().position().z - camera->object().position().z;
  mPos = under_pointer(*camera, input::pointer(), depth);
  object().set_position({mPos.x, mPos.y, object().position().z});
}

}  // namespace game
