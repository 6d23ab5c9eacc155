/*
 * Moves objects with the pointer in two ways. The swipe classes share a base that notes where a
 * press began and then lets the subclass act: a swipe sets a target x, and frames ease the object
 * towards it. The camera class instead casts a ray through the pointer and carries the dynamic
 * body it hits at a fixed distance along that ray.
 */
#include "game/foundation/input/pointer_slides.hpp"

namespace game {
namespace {

constexpr float leftmost = -20, rightmost = 0;
constexpr float limit_margin = 0.05f;
constexpr float pick_range = 100;

Ray pointer_ray() { return camnew10::FindCamera()->ray_through(input::pointer()); }

Object* dynamic_body_under_pointer() {
  const RayHit3D hit = raycast_3d(pointer_ray(), pick_range);
  const Body3D* body = hit ? hit.collider->object().get_above<Body3D>() : nullptr;
  return body && !body->is_kinematic() ? &body->object() : nullptr;
}

}  // namespace

static const Register<swipeDetection, swipeHorizontal, camnew10> registered;

void SwipeSlide::describe(Reflection<SwipeSlide>& r) {
  r.field("speed", &SwipeSlide::speed).field("change", &SwipeSlide::change).field("val", &SwipeSlide::val);
}

void SwipeSlide::on_frame() {
  // Stored before the subclass runs, so that it measures a new press from the new point.
  if (input::pointer_pressed()) firstPressPos = input::pointer();
  Swipe();
}

void SwipeSlide::aim(const Object& moved) {
  const Vec2 swipe = normalised(input::pointer() - firstPressPos);
  // On a vector of length one, y is the sine of the angle, and the sine of 30 degrees is 0.5. The
  // target counts from where the object is now: at x 10 with a change of 20, a swipe to the left
  // aims at -10.
  if (swipe.x != 0 && std::abs(swipe.y) < 0.5f) val = moved.position().x + (swipe.x > 0 ? change : -change);
}

void SwipeSlide::ease_to(Object& moved, float x, float rate) {
  // Covers a share of the remaining way, so the object slows as it nears the target: a rate of 0.5
  // and a frame of 0.02 seconds give one percent.
  moved.set_position(Axis::x, lerp(moved.position().x, x, rate * game_time::delta()));
}

void swipeDetection::Swipe() {
  if (input::pointer_released()) aim(object());
  const float x = object().position().x, held = std::clamp(x, leftmost, rightmost);
  // A frame that finds the object outside the limits only puts it back on the limit; easing
  // resumes in the next one.
  x == held ? ease_to(object(), val, speed) : object().set_position(Axis::x, held);
}

void swipeHorizontal::describe(Reflection<swipeHorizontal>& r) {
  using S = swipeHorizontal;
  r.base<SwipeSlide>().field("targ", &S::targ).field("ObjtoHave", &S::ObjtoHave);
  r.field("maxLimit", &S::maxLimit).field("minLimit", &S::minLimit).action("swipingisOut", &S::swipingisOut);
}

void swipeHorizontal::Swipe() {
  if (input::pointer_held()) {
    // Without such an object, or without a texture on it, nothing blocks the swipe.
    const Object* shield = find_object(ObjtoHave);
    const auto* texture = shield ? shield->get<ScreenTexture>() : nullptr;
    swipingisOn = !texture || !texture->contains(input::pointer());
    log::debug("POSES{0}  {0}", to_text(firstPressPos.x));
  }
  if (input::pointer_released()) {
    swipingisOn = false;
    aim(*targ);
  }
  if (swipingisOn) follow();
}

void swipeHorizontal::follow() {
  log::debug("loop");
  aim(*targ);
  if (targ->position().x >= maxLimit) {
    log::debug("x>={}", to_text(maxLimit));
    // Aims a little inside the limit: easing towards the limit itself would not bring x below it,
    // and this branch would keep hold of the object.
    ease_to(*targ, maxLimit - limit_margin, 0.5f);
  } else if (targ->position().x <= minLimit) {
    log::debug("x<={}", to_text(minLimit));
    swipingisOn = false;
    targ->set_position(Axis::x, minLimit + limit_margin);
  } else {
    log::debug("else all");
    ease_to(*targ, val, speed);
  }
}

void camnew10::describe(Reflection<camnew10>& r) {
  r.field("KeepXDistance", &camnew10::KeepXDistance).field("KeepYDistance", &camnew10::KeepYDistance);
  r.field("KeepZDistance", &camnew10::KeepZDistance).field("NeedMouseOver", &camnew10::NeedMouseOver);
}

void camnew10::on_frame() {
  // The drag button is the pointer's own.
  Object* body = input::pointer_held() ? dynamic_body_under_pointer() : nullptr;
  if (!body) return;
  if (input::pointer_pressed()) {
    selectedObject = body;
    // Taken once at the press, so that the body keeps this distance along the ray during the drag.
    fixedDist = glm::distance(FindCamera()->object().position(), body->position());
  }
  // The ray must still hit the picked body. Slipping off it pauses the drag, and coming back with
  // the button held resumes it.
  if (NeedMouseOver && body == selectedObject.get()) DragObject(*body);
}

void camnew10::DragObject(Object& go) const {
  const glm::bvec3 follows{KeepXDistance, KeepYDistance, KeepZDistance};
  // Chooses for each axis: true takes the point on the ray, false keeps the present coordinate.
  go.set_position(glm::mix(go.position(), pointer_ray().at(fixedDist), follows));
}

}  // namespace game
