/*
 * Finds what lies under a touch, carries the touch to a control or collider until the finger
 * lifts, and paints the canvases. Hits are searched from front to back, the reverse of the
 * painting order, so that what is seen on top is hit first. A grip for each finger keeps what it
 * took hold of, so later phases go there even when the finger has moved off it. Painting walks the
 * same trees and hands opacity, tint and clip down from parent to child.
 */
#include "engine/ui/ui.hpp"

#include <map>

#include "engine/physics2d/colliders_2d.hpp"
#include "engine/physics3d/colliders_3d.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/screen_layer.hpp"

namespace engine::ui {
namespace {

/// Canvas units that a finger may stray on a button before a list around it takes over.
constexpr float drag_threshold = 12;
constexpr float pressed_scale = 0.95f, pressed_shade = 0.8f;
/// Grey and opaque: a switched-off button over a live backdrop must not let the scene show through it.
constexpr Colour disabled_tint{0.62f, 0.64f, 0.7f, 1};

/// What a finger has taken hold of.
struct Grip {
  // Null when no interactable control was hit, or once it was switched off under the finger; the
  // object may still be held then, and is told of the release.
  Ref<Control> control;
  Ref<Object> object;
  Vec2 start;
};

std::map<int, Grip> grips;
Size laid_out_for;
bool latest_press_on_ui = false;

std::vector<Canvas*> canvases_from_the_back() {
  std::vector<Canvas*> canvases = Canvas::running.snapshot();
  // Stable, so canvases of equal order keep their place and do not swap between frames.
  std::ranges::stable_sort(canvases, {}, &Canvas::sort_order);
  return canvases;
}

bool holds(const Object& object, const Rect& rect, Vec2 point) {
  // A zero scale cannot be undone to bring the point into local space, so a flattened object holds
  // nothing.
  return object.scale().x != 0 && object.scale().y != 0 && rect.contains(object.to_local({point, 0}));
}

bool takes_touch(const Component& component, Vec2 point) {
  if (!component.enabled()) return false;
  const Object& object = component.object();
  if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
    return graphic->blocks_taps && holds(object, graphic->rect(), point);
  }
  // Does not ask whether the control is interactable, which is how a greyed one swallows touches.
  const Widget* widget = dynamic_cast<const Control*>(&component) ? object.get<Widget>() : nullptr;
  return widget && holds(object, widget->rect(), point);
}

Object* topmost_at(Object& object, Vec2 point) {
  // Outside its mask an object is passed over with all its children. Inside, the last child is
  // tried first and the object itself last, since children are painted over it.
  if (!object.is_active() || (object.get<Mask>() && !holds(object, object.require<Widget>().rect(), point)))
    return nullptr;
  for (Object& child : object.children() | std::views::reverse) {
    if (Object* found = topmost_at(child, point)) return found;
  }
  const auto takes_it = [&](const auto& component) { return takes_touch(*component, point); };
  return std::ranges::any_of(object.components(), takes_it) ? &object : nullptr;
}

template <class Kind>
Kind* enabled_above(const Object* object) {
  // Starts at the object itself, so a touch on a label inside a button reaches the button. A
  // disabled component is passed over and the climb goes on.
  for (; object; object = object->parent()) {
    if (Kind* found = object->get<Kind>(); found && found->enabled()) return found;
  }
  return nullptr;
}

Object* collider_at(Vec2 point) {
  std::vector<Camera*> cameras = Camera::running.snapshot();
  std::ranges::stable_sort(cameras, std::greater{}, &Camera::depth);
  for (const Camera* camera : cameras) {
    physics::LayerMask layers = 0;
    for (int layer = 0; layer < layer_count; ++layer) layers |= physics::LayerMask{camera->sees(layer)} << layer;
    layers &= physics::default_ray_layers;
    const Ray ray = camera->ray_through(point);
    if (const RayHit3D hit = raycast_3d(ray, camera->far_clip, layers)) return &hit.collider->object();
    // The 2D colliders are looked up where the ray crosses z = 0: from z = -10 with a z direction
    // of 0.5, that is at 20. A ray that does not head towards higher z is left out.
    if (ray.direction.z <= 0) continue;
    const std::vector<Collider2D*> flat = colliders_at(ray.at(-ray.origin.z / ray.direction.z), layers);
    if (!flat.empty()) return &flat.front()->object();
  }
  return nullptr;
}

void take_hold(const Touch& touch) {
  Object* hit = object_at(touch.position);
  // Touches away from the pointer's position, such as a second finger's, leave the answer as it
  // was.
  if (input::pointer_pressed() && touch.position == input::pointer()) latest_press_on_ui = hit != nullptr;
  Control* control = enabled_above<Control>(hit);
  Grip& grip = grips[touch.finger] = {nullptr,
                                      control ? &control->object()
                                      : hit   ? hit
                                              : collider_at(touch.position),
                                      touch.position};
  // A greyed control gets no touch, but its object is held all the same and gets on_press and
  // on_release.
  if (control && control->interactable) {
    grip.control = control;
    control->touch_began(touch);
  }
  if (grip.object) Behaviour::notify(*grip.object, std::mem_fn(&Behaviour::on_press));
}

void hand_over_to_list(Grip& grip, const Touch& touch) {
  // A slider or text field keeps its touch. A list that has taken over is no button either, so the
  // hand-over happens once.
  if (!grip.object || (grip.control && !dynamic_cast<Button*>(grip.control.get()))) return;
  auto* list = enabled_above<ScrollList>(grip.object.get());
  if (!list || !list->interactable) return;
  const Vec2 strayed = glm::abs(touch.position - grip.start) / Canvas::pixels_per_unit();
  if ((list->vertical ? strayed.y : strayed.x) < drag_threshold) return;
  // Ended as off the control, so that the button does not count the drag as a tap.
  if (const Ref<Control> button = std::exchange(grip.control, list)) button->touch_ended(false);
  list->touch_began(touch);
}

void keep_hold(Grip& grip, const Touch& touch) {
  if (grip.control && !(grip.control->is_active() && grip.control->interactable)) {
    std::exchange(grip.control, nullptr)->touch_ended(false);
  }
  if (touch.phase == Touch::Phase::moved) hand_over_to_list(grip, touch);
  if (touch.phase != Touch::Phase::ended) return grip.control ? grip.control->touch_held(touch) : void();

  // Taken out of the map before any callback runs. `grip` refers to the removed entry, so only
  // `done` may be used from here on.
  const Grip done = std::move(grips.extract(touch.finger).mapped());
  if (done.object) Behaviour::notify(*done.object, std::mem_fn(&Behaviour::on_release));
  // Asks afresh what is under the finger: a control that has since been covered by another does
  // not count as released on.
  if (done.control) done.control->touch_ended(control_at(touch.position) == done.control.get());
}

/// What objects hand down to their children as they are painted.
struct Look {
  Mat4 transform{1};
  Colour tint;
  float opacity = 1;
  float saturation = 1;
  std::optional<Rect> clip;
};

void paint_tree(DrawList& list, const Object& object, Look look) {
  if (!object.is_active()) return;
  // An opacity of 0.5 under a parent's 0.4 gives 0.2, or stays 0.5 when the object keeps its own.
  look.opacity = object.opacity() * (object.keeps_opacity() ? 1 : look.opacity);
  if (const auto* control = object.get<Control>(); control && !control->interactable && !control->chosen_mark) {
    look.tint = disabled_tint;
    look.saturation = 0.15f;
  } else if (control && control->looks_pressed()) {
    const Vec3 middle{object.require<Widget>().screen_rect().centre(), 0};
    // The shift holds the middle still: a middle at 100 goes to 5 + 95 = 100, and a point at 120
    // to 119.
    look.transform *= compose(middle * (1 - pressed_scale), {}, Vec3{pressed_scale});
    look.tint = look.tint.shaded(pressed_shade);
  }

  for (const auto& component : object.components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    // Children are still visited at zero opacity, as they may keep their own.
    if (!graphic || !graphic->enabled() || look.opacity <= 0) continue;
    if (look.clip && !graphic->rect().empty() && to_screen(object, graphic->rect()).overlap(*look.clip).empty())
      continue;
    list.transform = look.transform * object.matrix();
    list.tint = look.tint.with_alpha(look.tint.a * look.opacity);
    list.saturation = look.saturation;
    list.clip = look.clip;
    graphic->paint(list);
  }
  // Set after the object's own graphics, so the mask cuts its children alone; nested masks narrow
  // to their overlap.
  if (object.get<Mask>())
    look.clip = object.require<Widget>().screen_rect().overlap(look.clip.value_or(screen::rect()));
  for (const Object& child : object.children()) paint_tree(list, child, look);
}

void paint_screen_layer(DrawList& list) {
  list.transform = Mat4{1};
  list.tint = colours::white;
  list.saturation = 1;
  list.clip.reset();
  std::vector<ScreenElement*> elements = ScreenElement::running.snapshot();
  std::ranges::stable_sort(elements, {}, [](const ScreenElement* element) { return element->object().position().z; });
  for (const ScreenElement* element : elements) element->paint(list);
  gui::paint(list);
}

}  // namespace

Object* object_at(Vec2 screen_point) {
  const std::vector<Canvas*> canvases = canvases_from_the_back();
  for (Canvas* canvas : canvases | std::views::reverse) {
    if (Object* found = topmost_at(canvas->object(), screen_point)) return found;
  }
  return nullptr;
}

Control* control_at(Vec2 screen_point) { return enabled_above<Control>(object_at(screen_point)); }

bool press_was_on_ui() { return latest_press_on_ui; }

void follow_window() {
  // Stores the new size and compares the old one in a single step, so a size is laid out for once.
  if (std::exchange(laid_out_for, screen::state.size) == screen::state.size) return;
  tweens::land_entrances();
  for (Widget* widget : SceneTree::root().all_below<Widget>(Search::all)) widget->lay_out();
}

void process_input() {
  for (const Touch& touch : input::touches()) {
    if (touch.phase == Touch::Phase::began) {
      take_hold(touch);
    } else if (const auto grip = grips.find(touch.finger); grip != grips.end()) {
      keep_hold(grip->second, touch);
    }
  }
}

void update() {
  // Cleared first, so a field has to ask again in each frame in which it takes typing.
  screen::state.wants_text_input = false;
  Grid::running.for_each([](Grid& grid) { grid.guarded([&] { grid.arrange_if_changed(); }); });
  Control::running.for_each([](Control& control) {
    if (control.chosen_mark) control.chosen_mark->set_active(!control.interactable);
    control.guarded([&] { control.update(); });
  });
}

DrawList paint() {
  DrawList list;
  const std::vector<Canvas*> canvases = canvases_from_the_back();
  for (const Canvas* canvas : canvases) {
    // Negative orders lie beneath the screen layer, zero and above lie over it.
    if (canvas->sort_order < 0) paint_tree(list, canvas->object(), {});
  }
  paint_screen_layer(list);
  for (const Canvas* canvas : canvases) {
    if (canvas->sort_order >= 0) paint_tree(list, canvas->object(), {});
  }
  return list;
}

void reset() {
  // Drops the grips without touch_ended or on_release.
  grips.clear();
  laid_out_for = {};
  latest_press_on_ui = false;
}

}  // namespace engine::ui
