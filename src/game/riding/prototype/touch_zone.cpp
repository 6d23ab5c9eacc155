#include "game/riding/prototype/touch_zone.hpp"

namespace game {
namespace {

constexpr Colour pressed_shade{0.7f, 0.7f, 0.7f, 1};
/// Where the zones stand in front of their camera.
constexpr float zone_distance = 5;

}  // namespace

static const Register<TouchZone> registered;

void TouchZone::describe(Reflection<TouchZone>& r) {
  r.field("view", &TouchZone::view).field("anchor", &TouchZone::anchor).field("offset", &TouchZone::offset);
  r.field("key", &TouchZone::key);
}

// Well above the fingers of a hand, so that a key never takes over a real touch.
int TouchZone::finger() const { return 200 + static_cast<int>(key); }

void TouchZone::place() {
  const Vec3 corner = view->screen_to_world({anchor * screen::size(), zone_distance});
  object().set_position(corner + view->object().rotation() * Vec3{offset, 0});
}

bool TouchZone::is_touched() const {
  return std::ranges::any_of(input::touches(), [&](const Touch& touch) {
    if (touch.phase == Touch::Phase::ended) return false;
    const RayHit3D hit = raycast_3d(view->ray_through(touch.position));
    return hit && &hit.collider->object() == &object();
  });
}

void TouchZone::on_frame() {
  place();
  if (input::key_pressed(key) && !is_held_) {
    is_held_ = true;
    input::feed::press_touch(finger(), Vec2{view->world_to_screen(object().position())});
  } else if (is_held_ && !input::key_held(key)) {
    on_disable();
  }
  if (auto* look = object().get_below<Renderer>()) look->colour = is_touched() ? pressed_shade : colours::white;
}

void TouchZone::on_disable() {
  if (std::exchange(is_held_, false)) input::feed::release(finger());
}

}  // namespace game
