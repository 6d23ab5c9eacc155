/*
 * Rides the test bike with the throttle held, leaning to match the ground beneath it or, in the
 * air, the ground where its flight will end. `steer` takes a fresh `Sight` into `last_`, and the
 * slope and lean choices then work from that one moment. The lean it picks stays in `lean_`,
 * because the next frame needs to know whether a correction is already under way.
 * `make_prototype_pilot` checks the bike first, since the constructor looks at it at once.
 */
#include "drive/rider/prototype_pilot.hpp"

#include "drive/rider/bike_sight.hpp"
#include "game/level_play/pages/level_pages.hpp"
#include "game/riding/prototype/pro_bike.hpp"

namespace drive {
namespace {

using game::Pro_Bike;

/// The bike's own parts and its touch zones are no ground.
constexpr std::array not_ground{5, 7, 8, 9};
// How far below the bike's middle the followed flight path starts.
constexpr float tyre_clearance = 0.55f;
/// He lands a little rear wheel first.
constexpr float landing_pitch = 4;
// How many degrees off he puts up with, and how close he brings it once he acts.
constexpr float flight_tolerance = 6, ground_tolerance = 12, corrected = 2;
/// How far ahead his leans show, in seconds: the bike's own drag stops its spin about that soon.
constexpr float lean_lead = 0.25f;
// Together these bound a flight search to about a hundred short rays.
constexpr float flight_step = 0.05f, longest_flight = 5;

physics::LayerMask ground_layers() {
  physics::LayerMask mask = physics::default_ray_layers;
  for (const int layer : not_ground) mask &= ~(physics::LayerMask{1} << layer);
  return mask;
}

float slope_of(const RayHit3D& hit) { return angle_of(-perpendicular(Vec2{hit.normal})); }

class PrototypePilot final : public Pilot {
 public:
  // The first look is taken here because `ride` asks for the position before it first steers.
  PrototypePilot(Session& session, const RideOptions& options, Pro_Bike& bike) : bike_(bike), options_(options) {
    if (options.trace) trace_.emplace(session);
    last_ = look();
  }

  // The finish page is checked first, so a bike that is switched off after finishing does not
  // count as crashed.
  State state() const override {
    const auto* ui = game::InGameUIManager::Obj.get();
    if (ui && ui->_levelcompletepage && ui->_levelcompletepage->object().is_active()) return State::finished;
    return bike_ && bike_->enabled() ? State::riding : State::crashed;
  }
  Vec3 position() const override { return {last_.position, 0}; }
  std::string situation() const override { return last_.in_words(); }

  Hands steer() override {
    if (state() != State::riding) return {};
    last_ = look();
    if (trace_) trace_->note(last_, [&] { return ground_slope().value_or(0); });
    if (options_.throttle_only) return {Key::up};
    lean_ = choose_lean();
    return {Key::up, {}, lean_};
  }

 private:
  Sight look() const {
    const Object& frame = bike_->object();
    const Body3D& body = *bike_->thisRigidBody;
    return {.time = game_time::now(),
            .position = frame.position(),
            .velocity = body.velocity(),
            .angle = angle_of(Vec2{frame.forward()}),
            .spin = to_degrees(body.spin().z),
            .front_down = bike_->coll_frontWheel->is_grounded(),
            .rear_down = bike_->coll_rearWheel->is_grounded()};
  }

  // Aims where the spin will have carried the bike, not where it is now. In flight over a slope of
  // 10 the aim is 14; at angle 4 with spin 8 he expects 6, is 8 short and leans back. That lean
  // then holds until the error is 2 or less, which keeps him from flickering around the tolerance.
  std::optional<Key> choose_lean() const {
    float aim = 0, tolerance = ground_tolerance;
    if (last_.is_airborne()) {
      aim = landing_slope().value_or(0) + landing_pitch;
      tolerance = flight_tolerance;
    } else {
      // With no ground in reach the aim is the present angle, so that only spin calls for a lean.
      aim = ground_slope().value_or(last_.angle);
    }
    const float error = angle_between(last_.angle + last_.spin * lean_lead, aim);
    // Leaning back, the left zone, lifts the nose.
    if (error > (lean_ == Key::left ? corrected : tolerance)) return Key::left;
    if (-error > (lean_ == Key::right ? corrected : tolerance)) return Key::right;
    return {};
  }

  std::optional<float> ground_slope() const {
    if (const RayHit3D hit = raycast_3d({{last_.position, 0}, -y_axis}, 2.5f, ground_)) return slope_of(hit);
    return {};
  }

  /// The slope of the ground where the flight of the tyres meets it.
  std::optional<float> landing_slope() const {
    Vec3 point{last_.position - Vec2{0, tyre_clearance}, 0};
    Vec3 velocity{last_.velocity, 0};
    for (float seconds = 0; seconds < longest_flight; seconds += flight_step) {
      // Half a step's gravity gives the exact fall over the step, so the path does not depend on
      // the step's length.
      const Vec3 stride = (velocity + Vec3{0, physics::gravity * flight_step / 2, 0}) * flight_step;
      if (const RayHit3D hit = raycast_3d({point, normalised(stride)}, glm::length(stride), ground_)) {
        // A face steeper than about 66 degrees is a wall, not a landing, and he prepares for level
        // ground instead.
        return std::abs(hit.normal.y) < 0.4f ? 0.f : slope_of(hit);
      }
      point += stride;
      velocity.y += physics::gravity * flight_step;
    }
    return {};
  }

  Ref<Pro_Bike> bike_;
  RideOptions options_;
  physics::LayerMask ground_ = ground_layers();
  Sight last_;
  std::optional<Key> lean_;
  std::optional<Trace> trace_;
};

}  // namespace

std::unique_ptr<Pilot> make_prototype_pilot(Session& session, const RideOptions& options) {
  auto* bike = find_component<Pro_Bike>();
  if (!bike || !bike->enabled() || !bike->thisRigidBody) return nullptr;
  return std::make_unique<PrototypePilot>(session, options, *bike);
}

}  // namespace drive
