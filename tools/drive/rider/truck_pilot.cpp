/*
 * Drives the monster truck by the track's hints: it keeps to their speed limits on the way and, in
 * the air, spins the truck towards a good landing angle. `steer` refreshes `last_`, picks a drive
 * key from the speed, then a spin key from the foreseen landing. The spin is remembered in
 * `spin_`, so the next frame can tell starting a correction from finishing one. While the tutorial
 * is showing, it taps that away and does nothing else.
 */
#include "drive/rider/truck_pilot.hpp"

#include "drive/rider/bike_sight.hpp"
#include "drive/rider/hints.hpp"
#include "game/level_play/template/level_driver.hpp"
#include "game/riding/truck/truck.hpp"

namespace drive {
namespace {

using game::gameplayController;
using game::monsterRotation;
using game::TruckDrive;

/// How far below the truck's middle its tyres reach, and half the length between its axles.
constexpr float tyre_reach = 1.3f, half_wheelbase = 1.45f;
/// The truck's spin dies away at about this rate with no spin button held, per second.
constexpr float spin_decay = 0.5f;
// How many degrees off he puts up with in the air, and how close he brings it once he acts.
constexpr float flight_tolerance = 9, corrected = 3;
/// He lands a little rear wheels first.
constexpr float landing_pitch = 4;
constexpr float flight_step = 0.05f, longest_flight = 6;
// Half the width of the band around a speed limit in which he neither drives nor brakes.
constexpr float speed_slack = 0.6f;
constexpr std::string_view help_call = "gameplayController.TutorialOff";

float slope_of(const RayHit3D& hit) { return angle_of(-perpendicular(Vec2{hit.normal})); }

/// What the truck's own ray-cast wheels see as ground.
physics::LayerMask ground_for(const Object& truck) {
  // Keeps only layers that both the truck collides with and rays hit by default.
  return physics::layers_met_by(truck.layer()) & physics::default_ray_layers;
}

class TruckPilot final : public Pilot {
 public:
  // `last_` is filled here so that `position` and `situation` have an answer before the first
  // `steer`.
  TruckPilot(Session& session, const RideOptions& options, TruckDrive& truck)
      : truck_(truck), options_(options), hints_(Hints::of(track_name())), ground_(ground_for(truck.object())) {
    if (options.trace) trace_.emplace(session);
    last_ = look();
  }

  // Failure is checked before the finish, so a run the game has failed stays a crash even if the
  // finish camera is going.
  State state() const override {
    if (!truck_ || !truck_->object().is_active()) return State::crashed;
    if (gameplayController::instance && gameplayController::instance->failed) return State::crashed;
    return truck_->finish && truck_->finish->CamGo ? State::finished : State::riding;
  }
  Vec3 position() const override { return {last_.position, 0}; }
  std::string situation() const override { return last_.in_words(); }

  Hands steer() override {
    if (state() != State::riding) return {};
    // The help is dealt with before looking, so `last_` keeps its old value while the tutorial is
    // up.
    if (const Object* help = find_object("Tutorial"); help && help->is_active()) return {{}, help_call};
    last_ = look();
    if (trace_) trace_->note(last_, [&] { return slope_under(last_).value_or(0); });
    const std::optional<Key> drive = options_.throttle_only ? Key::up : keep_speed(last_);
    if (options_.throttle_only) return {drive};
    spin_ = choose_spin(last_);
    return {drive, {}, spin_};
  }

 private:
  static std::string track_name() {
    return fmt::format("truck/level{}", gameplayController::instance ? gameplayController::instance->SelectedLevel : 0);
  }

  Sight look() const {
    const Object& frame = truck_->object();
    const Body3D& body = *truck_->body;
    // The truck gives one answer for all its wheels, so front and rear are reported alike.
    const bool down = truck_->is_on_ground();
    return {.time = game_time::now(),
            .position = frame.position(),
            .velocity = body.velocity(),
            .angle = angle_of(Vec2{frame.right()}),
            .spin = to_degrees(body.spin().z),
            .front_down = down,
            .rear_down = down};
  }

  // With a limit of 10 he brakes above 10.6, coasts above 9.4 and drives at or below that. Where
  // the hints set no limit, the infinite one leaves the throttle on.
  std::optional<Key> keep_speed(const Sight& now) const {
    const float limit = value_at(hints_.speed_limits, now.position.x).value_or(infinity);
    if (now.velocity.x > limit + speed_slack) return Key::down;
    if (now.velocity.x > limit - speed_slack) return {};
    return Key::up;
  }

  /// Spins only in the air, where the spin buttons work: left lifts the nose, right drops it.
  std::optional<Key> choose_spin(const Sight& now) const {
    const bool airborne = monsterRotation::instance && monsterRotation::instance->spin && now.is_airborne();
    if (!airborne) return {};
    // When no landing is found he plans for level ground one second away.
    const auto [seconds, slope] = foresee_landing(now).value_or(std::pair{1.f, 0.f});
    const float wanted = value_at(hints_.pitches, now.position.x).value_or(slope + landing_pitch);
    // The turn still to come is the decaying spin summed over the flight. A spin of 20 with one
    // second left gives about 15.7 degrees, not 20, and however long the flight it stays below 40.
    const float drift = now.spin * (1 - std::exp(-spin_decay * seconds)) / spin_decay;
    const float error = angle_between(now.angle + drift, wanted);
    // A spin starts beyond 9 degrees of error and, once held, goes on until 3, so the key does not
    // flutter at the limit.
    if (error > (spin_ == Key::left ? corrected : flight_tolerance)) return Key::left;
    if (-error > (spin_ == Key::right ? corrected : flight_tolerance)) return Key::right;
    return {};
  }

  /// When and on what slope the tyres meet the ground, following the flight.
  std::optional<std::pair<float, float>> foresee_landing(const Sight& sight) const {
    Vec3 point{sight.position - Vec2{0, tyre_reach}, 0};
    Vec3 velocity{sight.velocity, 0};
    for (float seconds = 0; seconds < longest_flight; seconds += flight_step) {
      // Adding half a step's gravity makes each stride exact for a steady fall; the speed itself
      // is brought up to date after the move.
      const Vec3 stride = (velocity + Vec3{0, physics::gravity * flight_step / 2, 0}) * flight_step;
      if (const RayHit3D hit =
              raycast_3d({point, normalised(stride)}, glm::length(stride), ground_, truck_->body.get())) {
        // The time is that of the step's start, so it can be short by up to one step. Walls,
        // steeper than about 66 degrees, count as level ground.
        return std::pair{seconds, std::abs(hit.normal.y) < 0.4f ? 0.f : slope_of(hit)};
      }
      point += stride;
      velocity.y += physics::gravity * flight_step;
    }
    return {};
  }

  // Looks beneath the front axle, half the wheelbase ahead along the truck's own tilt. Only the
  // trace uses it.
  std::optional<float> slope_under(const Sight& sight) const {
    const Vec2 wheel = sight.position + direction_at(sight.angle) * half_wheelbase;
    if (const RayHit3D hit = raycast_3d({{wheel, 0}, -y_axis}, 3, ground_, truck_->body.get())) return slope_of(hit);
    return {};
  }

  Ref<TruckDrive> truck_;
  RideOptions options_;
  Hints hints_;
  physics::LayerMask ground_;
  Sight last_;
  std::optional<Key> spin_;
  std::optional<Trace> trace_;
};

}  // namespace

// The body is checked here because the pilot reads it already in its constructor.
std::unique_ptr<Pilot> make_truck_pilot(Session& session, const RideOptions& options) {
  for (TruckDrive* truck : find_components<TruckDrive>()) {
    if (truck->body && truck->object().is_active()) return std::make_unique<TruckPilot>(session, options, *truck);
  }
  return nullptr;
}

}  // namespace drive
