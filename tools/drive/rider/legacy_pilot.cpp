#include "drive/rider/legacy_pilot.hpp"

#include "drive/rider/bike_sight.hpp"
#include "drive/rider/hints.hpp"
#include "game/riding/legacy/motorcycle.hpp"

namespace drive {
namespace {

using game::Motorcycle_Controller;

/// How far below the body's origin the tyres reach.
constexpr float tyre_clearance = 0.6f;
constexpr float half_wheelbase = 0.9f;
/// He lands a little rear wheel first.
constexpr float landing_pitch = 5;
// How many degrees off he puts up with, and how close he brings it once he acts.
constexpr float flight_tolerance = 8, ground_tolerance = 22, corrected = 2;
/// How high the front may rise on the ground before he pushes it down.
constexpr float wheelie_limit = 28;
/// The bike's spin dies away at about this rate when no lean is held, per second.
constexpr float spin_decay = 2.5f;
constexpr float flight_step = 0.05f, longest_flight = 6;
constexpr float speed_slack = 0.6f;

float slope_of(const RayHit3D& hit) { return angle_of(-perpendicular(Vec2{hit.normal})); }

/// The angle that he wants in so many seconds.
struct Aim {
  float angle, seconds, tolerance;
};

class LegacyPilot final : public Pilot {
 public:
  LegacyPilot(Session& session, const RideOptions& options, Motorcycle_Controller& bike)
      : bike_(bike), options_(options), hints_(Hints::of(track_name())) {
    if (options.trace) trace_.emplace(session);
    last_ = look();
  }

  State state() const override {
    if (!bike_ || Motorcycle_Controller::crash || Motorcycle_Controller::crashed) return State::crashed;
    return Motorcycle_Controller::isControllable ? State::riding : State::finished;
  }
  Vec3 position() const override { return {last_.position, 0}; }
  std::string situation() const override { return last_.in_words(); }

  Hands steer() override {
    if (state() != State::riding) return {};
    last_ = look();
    if (trace_) trace_->note(last_, [&] { return slope_under(last_).value_or(0); });
    const std::optional<Key> drive = options_.throttle_only ? Key::up : keep_speed(last_);
    if (options_.throttle_only) return {drive};
    lean_ = choose_lean(last_);
    // Leaning forward turns the bike in the air only under throttle.
    const bool needs_throttle = lean_ == Key::right && last_.is_airborne();
    return {needs_throttle ? Key::up : drive, {}, lean_};
  }

 private:
  static std::string track_name() {
    const std::string& scene = scenes::active_name();
    if (scene.rfind("LEVEL", 0) == 0 && scene != "LEVEL_USERS") return "legacy/level" + scene.substr(5);
    return scene;
  }

  Sight look() const {
    const Body3D& body = *bike_->body;
    const Object& frame = body.object();
    const float reach = 0.45f + 0.25f;
    const auto touches = [&](const Object& wheel) {
      return static_cast<bool>(raycast_3d({wheel.position(), -frame.up()}, reach, ground_));
    };
    return {.time = game_time::now(),
            .position = frame.position(),
            .velocity = body.velocity(),
            .angle = angle_of(Vec2{frame.right()}),
            .spin = to_degrees(body.spin().z),
            .front_down = touches(*bike_->frontWheel),
            .rear_down = touches(*bike_->rearWheel)};
  }

  std::optional<Key> keep_speed(const Sight& now) const {
    const float limit = value_at(hints_.speed_limits, now.position.x).value_or(infinity);
    if (now.velocity.x > limit + speed_slack) return Key::down;
    if (now.velocity.x > limit - speed_slack) return {};
    return Key::up;
  }

  std::optional<Key> choose_lean(const Sight& now) const {
    const auto [angle, seconds, tolerance] = aim(now);
    const float drift = now.spin * (1 - std::exp(-spin_decay * seconds)) / spin_decay;
    const float error = angle_between(now.angle + drift, angle);
    if (error > (lean_ == Key::left ? corrected : tolerance)) return Key::left;
    if (-error > (lean_ == Key::right ? corrected : tolerance)) return Key::right;
    return {};
  }

  Aim aim(const Sight& now) const {
    if (const auto pitch = value_at(hints_.pitches, now.position.x)) return {*pitch, 0.15f, flight_tolerance};
    if (now.is_airborne()) {
      const auto [seconds, slope] = foresee_landing(now).value_or(std::pair{1.f, 0.f});
      return {slope + landing_pitch, seconds, flight_tolerance};
    }
    const float slope = slope_under(now).value_or(now.angle);
    if (angle_between(slope, now.angle) > wheelie_limit) return {slope, 0.15f, 0};
    return {slope, 0.15f, ground_tolerance};
  }

  /// When and on what slope the tyres meet the ground, following the flight.
  std::optional<std::pair<float, float>> foresee_landing(const Sight& sight) const {
    Vec3 point{sight.position - Vec2{0, tyre_clearance}, plane()};
    Vec3 velocity{sight.velocity, 0};
    for (float seconds = 0; seconds < longest_flight; seconds += flight_step) {
      const Vec3 stride = (velocity + Vec3{0, physics::gravity * flight_step / 2, 0}) * flight_step;
      if (const RayHit3D hit = raycast_3d({point, normalised(stride)}, glm::length(stride), ground_)) {
        // There is no landing on a wall that he flies at; the best hope is to scrape over it.
        return std::pair{seconds, std::abs(hit.normal.y) < 0.4f ? 0.f : slope_of(hit)};
      }
      point += stride;
      velocity.y += physics::gravity * flight_step;
    }
    return {};
  }

  std::optional<float> slope_under(const Sight& sight) const {
    const Vec2 along = direction_at(sight.angle);
    const Vec2 wheel = sight.position + along * (sight.rear_down ? -half_wheelbase : half_wheelbase);
    if (const RayHit3D hit = raycast_3d({{wheel, plane()}, -y_axis}, 1.5f, ground_)) return slope_of(hit);
    return {};
  }

  /// The depth that the bike rides at.
  float plane() const { return bike_->body->object().position().z; }

  Ref<Motorcycle_Controller> bike_;
  physics::LayerMask ground_ = Motorcycle_Controller::ground_layers();
  RideOptions options_;
  Hints hints_;
  Sight last_;
  std::optional<Key> lean_;
  std::optional<Trace> trace_;
};

}  // namespace

std::unique_ptr<Pilot> make_legacy_pilot(Session& session, const RideOptions& options) {
  auto* bike = find_component<Motorcycle_Controller>();
  if (!bike || !bike->body || !Motorcycle_Controller::isControllable) return nullptr;
  return std::make_unique<LegacyPilot>(session, options, *bike);
}

}  // namespace drive
