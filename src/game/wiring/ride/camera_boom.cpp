#include "game/wiring/ride/camera_boom.hpp"

#include "game/foundation/flow/singletons.hpp"
#include "game/riding/bike.hpp"
#include "game/riding/follow_camera.hpp"

namespace game {
namespace {

// Shares of the way in a second.
constexpr float zoom_rate = 5, lead_rate = 4, flight_rate = 2, halt_rate = 6;

}  // namespace

static const Register<CameraBoom> registered;

void CameraBoom::describe(Reflection<CameraBoom>& r) {
  r.field("follower", &CameraBoom::follower).field("length", &CameraBoom::length).field("pitch", &CameraBoom::pitch);
  r.field("lead", &CameraBoom::lead).field("flight_lead", &CameraBoom::flight_lead);
  r.field("crash_lead", &CameraBoom::crash_lead).field("finish_lead", &CameraBoom::finish_lead);
  r.field("flight_length", &CameraBoom::flight_length);
  r.field("climb_lead", &CameraBoom::climb_lead).field("climb_speed", &CameraBoom::climb_speed);
}

void CameraBoom::on_start() {
  distance_ = follower->distance;
  object().require<Camera>().shift = lead;
}

void CameraBoom::on_enable() { _EventManager::OnLevelPassed.add(*this, &CameraBoom::halt); }
void CameraBoom::on_disable() { _EventManager::OnLevelPassed.remove(*this, &CameraBoom::halt); }

// As far on as lets the glide begin at the bike's own speed.
void CameraBoom::halt() { halts_at_ = focus_ + x_axis * (RBike::obj ? RBike::obj->body->velocity().x / halt_rate : 0); }

Vec3 CameraBoom::followed_spot() const {
  const Object& guide = follower->object();
  const Vec3 ahead = normalised(guide.forward() * Vec3{1, 0, 1});
  return guide.position() + ahead * follower->distance - y_axis * follower->height;
}

void CameraBoom::on_late_frame() {
  if (!follower->enabled()) return;
  const float dt = game_time::delta();
  const RBike* bike = RBike::obj.get();
  const bool is_down = bike && bike->holded != RBike::riding;
  const bool is_aloft = bike && !is_down && !bike->rayHit_front && !bike->rayHit_back;
  time_aloft_ = move_towards(time_aloft_, is_aloft || halts_at_ ? 1 : 0, flight_rate * dt);
  flight_ = lerp(flight_, time_aloft_, flight_rate * dt);

  focus_ = halts_at_ ? lerp(focus_, *halts_at_, halt_rate * dt) : followed_spot();
  if (!halts_at_) distance_ = lerp(distance_, follower->distance, zoom_rate * dt);
  const Quat view = from_euler({pitch, SmoothFollowCs::angle, 0});
  object().set_pose({focus_ - view * z_axis * (distance_ + length + flight_ * flight_length), view});

  // A climb takes the view up from take-off on, sooner than the rest of the flight's framing rounds in.
  const float climb = bike ? std::clamp(bike->body->velocity().y / climb_speed, 0.f, 1.f) * time_aloft_ : 0;
  const Vec2 flight_shift = lerp(lerp(lead, flight_lead, flight_), climb_lead, climb);
  const Vec2 wanted_shift = halts_at_ ? finish_lead : is_down ? crash_lead : flight_shift;
  Vec2& shift = object().require<Camera>().shift;
  shift = lerp(shift, wanted_shift, lead_rate * dt);
}

}  // namespace game
