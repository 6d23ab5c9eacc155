#include "game/wiring/ride/camera_boom.hpp"

#include "engine/platform/screen.hpp"
#include "game/foundation/flow/singletons.hpp"
#include "game/riding/bike.hpp"
#include "game/riding/follow_camera.hpp"

namespace game {
namespace {

// Shares of the way in a second.
constexpr float zoom_rate = 5, lead_rate = 4, flight_rate = 2, halt_rate = 6, framing_rate = 3;

/// From 0 at `from` to 1 at `to`, easing in and out.
float rise(float from, float to, float x) { return eased(Ease::in_out_sine, clamp01((x - from) / (to - from))); }

/// The corners in the world of a box in the object's own space.
std::array<Vec3, 8> box_corners(const Object& object, Vec3 centre, Vec3 size) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vec3 side{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
    corners[i] = object.to_world(centre + side * size);
  }
  return corners;
}

/// A box on the screen, in shares of its width and height from the bottom left.
struct Shares {
  Vec2 low{infinity}, high{-infinity};

  bool empty() const { return low.x >= high.x || low.y >= high.y; }
  float area() const { return empty() ? 0 : (high.x - low.x) * (high.y - low.y); }
  void include(Vec2 point) { low = glm::min(low, point), high = glm::max(high, point); }
};

/// Points that must lie in a part of the picture.
struct Framed {
  std::vector<Vec3> points;
  Shares part;
};

/// Where a camera turned to `view` may stand for each group of points to lie in its own part of the picture, as near
/// to `place` as that allows. Along each axis of the picture a point seen at depth d lies in its part while the
/// camera's offset across is between two bounds that widen with d; so the camera steps back until the low bounds of
/// all points lie below all their high bounds, and then across as little as puts it between them.
Vec3 framing_place(const Camera& camera, Quat view, Vec3 place, std::span<const Framed> groups) {
  const Vec2 seen_per_depth = camera.half_extent(1, camera.aspect()) * 2.f;
  const Quat back = glm::conjugate(view);
  Vec3 seat = back * place;
  struct Across {
    float low_share, high_share;                   // of the depth, the bounds at the camera's own depth
    float lowest = -infinity, highest = infinity;  // and what they come to at no depth
  };
  std::vector<std::array<Across, 2>> across;
  for (const Framed& group : groups) {
    std::array<Across, 2>& both = across.emplace_back();
    for (int axis = 0; axis < 2; ++axis) {
      Across& a = both[axis];
      a.low_share = (group.part.low[axis] - 0.5f - camera.shift[axis]) * seen_per_depth[axis];
      a.high_share = (group.part.high[axis] - 0.5f - camera.shift[axis]) * seen_per_depth[axis];
      for (const Vec3& point : group.points) {
        const Vec3 local = back * point;
        seat.z = std::min(seat.z, local.z - camera.near_clip);
        a.lowest = std::max(a.lowest, local[axis] - a.high_share * local.z);
        a.highest = std::min(a.highest, local[axis] - a.low_share * local.z);
      }
    }
  }
  for (int axis = 0; axis < 2; ++axis) {
    for (const std::array<Across, 2>& low : across) {
      for (const std::array<Across, 2>& high : across) {
        const float closing = low[axis].high_share - high[axis].low_share;
        if (closing > 0) seat.z = std::min(seat.z, (high[axis].highest - low[axis].lowest) / closing);
      }
    }
  }
  for (int axis = 0; axis < 2; ++axis) {
    float low = -infinity, high = infinity;
    for (const std::array<Across, 2>& both : across) {
      low = std::max(low, both[axis].lowest + both[axis].high_share * seat.z);
      high = std::min(high, both[axis].highest + both[axis].low_share * seat.z);
    }
    // Where the depth is just enough along this axis, the two bounds meet, give or take a rounding.
    seat[axis] = low < high ? std::clamp(seat[axis], low, high) : (low + high) / 2;
  }
  return view * seat;
}

/// The box about the points in shares of the screen, as a camera turned to `view` sees them from `place`.
Shares seen_from(const Camera& camera, Quat view, Vec3 place, std::span<const Vec3> points) {
  const Vec2 seen_per_depth = camera.half_extent(1, camera.aspect()) * 2.f;
  Shares box;
  for (const Vec3& point : points) {
    const Vec3 local = glm::conjugate(view) * (point - place);
    if (local.z > 0) box.include(Vec2{local} / (local.z * seen_per_depth) + 0.5f + camera.shift);
  }
  return box;
}

/// The axis that a side lies along, and whether it is at the high end.
std::pair<int, bool> way_to(ClearSide side) {
  return {side == ClearSide::left || side == ClearSide::right ? 0 : 1,
          side == ClearSide::right || side == ClearSide::above};
}

/// How far the box lies to that side of the other, below zero where it does not.
float gap(const Shares& box, const Shares& other, ClearSide side) {
  const auto [axis, is_high] = way_to(side);
  return is_high ? box.low[axis] - other.high[axis] : other.low[axis] - box.high[axis];
}

/// The part narrowed to that side of the box.
Shares narrowed(Shares part, const Shares& kept, ClearSide side) {
  if (side == ClearSide::any) return part;
  const auto [axis, is_high] = way_to(side);
  if (is_high) {
    part.low[axis] = std::max(part.low[axis], kept.high[axis]);
  } else {
    part.high[axis] = std::min(part.high[axis], kept.low[axis]);
  }
  return part;
}

/// The side of the box to keep a group to, that the camera now shows as `seen`: of the sides that it lies clear on,
/// the one that leaves it the most of its part of the picture, or else the one that it lies least far across.
ClearSide best_side(const Framed& group, const Shares& seen, const Shares& kept) {
  ClearSide best = ClearSide::any, nearest = ClearSide::left;
  float most = -1;
  for (const ClearSide side : {ClearSide::left, ClearSide::right, ClearSide::below, ClearSide::above}) {
    if (gap(seen, kept, side) > gap(seen, kept, nearest)) nearest = side;
    if (gap(seen, kept, side) < 0) continue;
    if (const float left = narrowed(group.part, kept, side).area(); left > most) best = side, most = left;
  }
  return best == ClearSide::any ? nearest : best;
}

/// Narrows the group's part of the picture towards that side of the box, by `weight` of the way, unless that would
/// leave it no room.
void keep_to(Framed& group, const Shares& kept, ClearSide side, float weight) {
  const Shares part = narrowed(group.part, kept, side);
  if (!part.empty()) group.part = {lerp(group.part.low, part.low, weight), lerp(group.part.high, part.high, weight)};
}

/// Narrows the parts of the picture that the pieces and the bike, the two `groups`, may lie in, to keep them clear of
/// what `KeepClear` marks, each on its side in `sides`. A side left open is chosen by what the camera showed from
/// `shown_from` when the group first comes to keep clear of it. What has just shown comes to be kept clear of over
/// `ease` seconds, so that the camera steps aside smoothly.
void keep_clear_of_hud(std::vector<KeptSide>& sides, const Camera& camera, Vec3 shown_from, float margin, float ease,
                       std::span<Framed, 2> groups) {
  const Vec2 screen_size = screen::size();
  const Vec2 spare = Vec2{margin * screen_size.y} / screen_size;
  std::vector<KeptSide> still_kept;
  for (KeepClear* kept : KeepClear::running.snapshot()) {
    const Rect rect = kept->screen_rect();
    const Shares box{rect.min() / screen_size - spare, rect.max() / screen_size + spare};
    for (const bool is_for_pieces : {true, false}) {
      Framed& group = groups[is_for_pieces ? 0 : 1];
      if (group.points.empty() || (is_for_pieces && !kept->pieces)) continue;
      const auto found = std::ranges::find_if(
          sides, [&](const KeptSide& one) { return one.kept.get() == kept && one.is_for_pieces == is_for_pieces; });
      KeptSide& one =
          still_kept.emplace_back(found == sides.end() ? KeptSide{kept, is_for_pieces, kept->side} : *found);
      if (one.side == ClearSide::any) {
        one.side = best_side(group, seen_from(camera, camera.object().rotation(), shown_from, group.points), box);
      }
      one.held = move_towards(one.held, 1, game_time::delta() / ease);
      keep_to(group, box, one.side, eased(Ease::in_out_sine, one.held));
    }
  }
  sides = std::move(still_kept);
}

}  // namespace

static const Register<CameraBoom, ShownWhole, KeepClear> registered;

void KeepClear::describe(Reflection<KeepClear>& r) {
  r.field("pieces", &KeepClear::pieces).field("side", &KeepClear::side);
}

Rect KeepClear::screen_rect() const { return object().require<Widget>().screen_rect(); }

void ShownWhole::describe(Reflection<ShownWhole>& r) {
  r.field("centre", &ShownWhole::centre).field("size", &ShownWhole::size);
}

std::array<Vec3, 8> ShownWhole::corners() const { return box_corners(object(), centre, size); }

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
  if (bike && framing_ > 0) frame(bike->object());
  shown_from_ = object().position();
}

// Each piece's corners are drawn in towards the bike as it is further from the piece, so that the camera comes to
// show it smoothly, and lets go of it smoothly after. The bike keeps clear of the HUD all the while.
void CameraBoom::frame(const Object& bike) {
  const Vec3 at = bike.position();
  const Shares picture{Vec2{framing_margin}, Vec2{1 - framing_margin}};
  std::array<Framed, 2> groups{Framed{{}, picture}, Framed{{}, picture}};
  Framed &pieces = groups[0], &rider = groups[1];
  std::vector<float> shares;
  for (const ShownWhole* piece : ShownWhole::running.snapshot()) {
    const float middle = piece->object().to_world(piece->centre).x, reach = piece->reach();
    const float from = middle - reach - framing_lead, to = middle + reach;
    const float share = std::min(rise(from - framing_ease, from, at.x), 1 - rise(to, to + framing_ease, at.x));
    if (share <= 0) continue;
    shares.push_back(share);
    for (const Vec3& corner : piece->corners()) pieces.points.push_back(lerp(at, corner, share));
  }
  const std::array<Vec3, 8> around_bike = box_corners(bike, bike_centre, bike_size);
  rider.points.assign(around_bike.begin(), around_bike.end());

  const Camera& camera = object().require<Camera>();
  keep_clear_of_hud(sides_, camera, shown_from_.value_or(object().position()), hud_margin, hud_ease, groups);
  // A piece drawn in close lies about the bike, so it keeps to the bike's part of the picture, and comes to the
  // pieces' part as it comes to be framed.
  std::vector<Framed> each{rider};
  for (size_t i = 0; i < shares.size(); ++i) {
    const auto corners = std::span{pieces.points}.subspan(i * 8, 8);
    const Shares part{lerp(rider.part.low, pieces.part.low, shares[i]),
                      lerp(rider.part.high, pieces.part.high, shares[i])};
    each.push_back({{corners.begin(), corners.end()}, part});
  }
  const Vec3 framed = framing_place(camera, object().rotation(), object().position(), each);
  object().set_position(lerp(object().position(), framed, framing_));
}

}  // namespace game
