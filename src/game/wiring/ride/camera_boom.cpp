#include "game/wiring/ride/camera_boom.hpp"

#include "game/foundation/flow/singletons.hpp"
#include "game/riding/bike.hpp"
#include "game/riding/follow_camera.hpp"

namespace game {
namespace {

// Shares of the way in a second.
constexpr float zoom_rate = 5, lead_rate = 4, flight_rate = 2, halt_rate = 6, framing_rate = 3;

/// From 0 at `from` to 1 at `to`, easing in and out.
float rise(float from, float to, float x) { return eased(Ease::in_out_sine, clamp01((x - from) / (to - from))); }

/// Where a camera turned to `view` may stand for every point to lie in its picture with `margin` to spare, as near to
/// `place` as that allows. Along each axis of the picture a point seen at depth d lies inside while the camera's offset
/// across is between two bounds that widen with d; so the camera steps back until the bounds of all points meet, and
/// then across as little as puts it between them.
Vec3 framing_place(const Camera& camera, Quat view, Vec3 place, std::span<const Vec3> points, float margin) {
  const Vec2 seen_per_depth = camera.half_extent(1, camera.aspect()) * 2.f;
  const Quat back = glm::conjugate(view);
  Vec3 seat = back * place;
  float nearest = infinity;
  for (const Vec3& point : points) nearest = std::min(nearest, (back * point).z);
  seat.z = std::min(seat.z, nearest - camera.near_clip);
  struct Across {
    float low_share, high_share;                   // of the depth, the bounds at the camera's own depth
    float lowest = -infinity, highest = infinity;  // and what they come to at no depth
  };
  std::array<Across, 2> across;
  for (int axis = 0; axis < 2; ++axis) {
    Across& a = across[axis];
    a.low_share = (margin - 0.5f - camera.shift[axis]) * seen_per_depth[axis];
    a.high_share = (0.5f - margin - camera.shift[axis]) * seen_per_depth[axis];
    for (const Vec3& point : points) {
      const Vec3 local = back * point;
      a.lowest = std::max(a.lowest, local[axis] - a.high_share * local.z);
      a.highest = std::min(a.highest, local[axis] - a.low_share * local.z);
    }
    seat.z = std::min(seat.z, (a.highest - a.lowest) / (a.high_share - a.low_share));
  }
  for (int axis = 0; axis < 2; ++axis) {
    const Across& a = across[axis];
    const float low = a.lowest + a.high_share * seat.z, high = a.highest + a.low_share * seat.z;
    // Where the depth is just enough along this axis, the two bounds meet, give or take a rounding.
    seat[axis] = low < high ? std::clamp(seat[axis], low, high) : (low + high) / 2;
  }
  return view * seat;
}

}  // namespace

static const Register<CameraBoom, ShownWhole, KeepClear> registered;

void KeepClear::describe(Reflection<KeepClear>& r) { r.field("pieces", &KeepClear::pieces); }

Rect KeepClear::screen_rect() const { return object().require<Widget>().screen_rect(); }

void ShownWhole::describe(Reflection<ShownWhole>& r) {
  r.field("centre", &ShownWhole::centre).field("size", &ShownWhole::size);
}

std::array<Vec3, 8> ShownWhole::corners() const {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vec3 side{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
    corners[i] = object().to_world(centre + side * size);
  }
  return corners;
}

float ShownWhole::reach() const {
  const Vec3 scaled = size * object().scale();
  return std::max({scaled.x, scaled.y, scaled.z}) / 2;
}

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

  framing_ = move_towards(framing_, is_down || halts_at_ ? 0 : 1, framing_rate * dt);
  if (bike) frame_pieces(bike->object().position());
}

// Each piece's corners are drawn in towards the bike as it is further from the piece, so that the camera comes to
// show it smoothly, and lets go of it smoothly after.
void CameraBoom::frame_pieces(Vec3 bike) {
  std::vector<Vec3> points{bike};
  for (const ShownWhole* piece : ShownWhole::running.snapshot()) {
    const float middle = piece->object().to_world(piece->centre).x, reach = piece->reach();
    const float from = middle - reach - framing_lead, to = middle + reach;
    const float share =
        framing_ * std::min(rise(from - framing_ease, from, bike.x), 1 - rise(to, to + framing_ease, bike.x));
    if (share <= 0) continue;
    for (const Vec3& corner : piece->corners()) points.push_back(lerp(bike, corner, share));
  }
  if (points.size() == 1) return;
  const Camera& camera = object().require<Camera>();
  object().set_position(framing_place(camera, object().rotation(), object().position(), points, framing_margin));
}

}  // namespace game
