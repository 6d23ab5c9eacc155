/*
 * Reads the bike's state into a plain snapshot and predicts from it, with ray casts against the
 * ground and a simple model of spin, lean and gravity. A snapshot can be carried forward under a
 * held key, or handed to the free functions that look for the landing, the slope and marked
 * ground. None of these predictions touches the bike itself. The trace is fed one snapshot after
 * another and keeps the take-off and the peak between calls, so it needs them in order of time.
 */
#include "drive/rider/bike_sight.hpp"

#include "game/riding/bike_spawner.hpp"

namespace drive {
namespace {

using game::RBike;

/// How fast a free spin dies away, per second.
constexpr float spin_decay = 1.6f;
/// How fast a lifted front wheel gathers spin on its way down, in degrees a second squared.
constexpr float wheelie_fall = 220;
constexpr float flight_step = 0.05f, longest_flight = 6;
constexpr float half_wheelbase = 0.9f;

// A probe that hit a trigger does not count as contact, so a wheel inside a zone can still be in
// the air.
bool is_solid(const RayHit2D& probe) { return probe && !probe.collider->is_trigger; }
float slope_of(const RayHit2D& hit) { return angle_of(-perpendicular(hit.normal)); }

/// The marked ground may be a solid, or a zone that lies on one.
bool is_wheelie_ground_below(Vec2 point, physics::LayerMask ground) {
  constexpr float reach = 6, beneath = 0.02f;
  const RayHit2D hit = raycast_solid_2d(point, -y_axis, reach, ground);
  if (!hit) return false;
  const auto is_marked = [](const Collider2D* collider) { return collider->tag() == "Wheely"; };
  // The zone's edge may lie exactly on the surface, so both sides of the hit point are searched.
  return is_marked(hit.collider.get()) || std::ranges::any_of(colliders_at(hit.point - y_axis * beneath), is_marked) ||
         std::ranges::any_of(colliders_at(hit.point + y_axis * beneath), is_marked);
}

}  // namespace

// The bike must have its body already, as it is read unchecked. Without a spawner or its icon, no
// stunt is on offer.
Sight Sight::of(const RBike& bike) {
  const Ref<game::BikeUpgrade>& spawner = game::BikeUpgrade::Instance;
  return {.time = game_time::now(),
          .position = bike.object().position(),
          .velocity = bike.body->velocity(),
          .angle = angle_of(bike.object().right()),
          .spin = bike.body->spin(),
          .lean = bike._horizontal,
          .front_down = is_solid(bike.rayHit_front),
          .rear_down = is_solid(bike.rayHit_back),
          .offers_stunt = spawner && spawner->StuntImg && spawner->StuntImg->is_active()};
}

// The contacts stay as they were at the start: a bike in the air stays there, however long the
// time. Up and down leave the lean alone, while no key drops it to zero at once.
void Sight::advance(float seconds, std::optional<Key> key) {
  const float lean_change = RBike::control_ramp * seconds / game_time::physics_step;
  if (!key) lean = 0;
  if (key == Key::left) lean = std::max(lean - lean_change, -1.f);
  if (key == Key::right) lean = std::min(lean + lean_change, 1.f);
  // A lean sets the spin outright, whatever it was before. Left makes the lean negative and so the
  // spin positive, which lifts the nose.
  spin = lean != 0 ? -RBike::lean_spin * lean : spin * std::exp(-spin_decay * seconds);
  if (lean == 0 && rear_down && !front_down) spin -= wheelie_fall * seconds;
  if (is_airborne()) velocity.y += physics::gravity * seconds;
  position += velocity * seconds;
  angle += spin * seconds;
  time += seconds;
}

// Adds up a spin that decays exponentially. With a spin of 100, half a second adds about 34
// degrees, and no length of time adds more than 100 / 1.6 = 62.5.
float Sight::angle_after(float seconds) const {
  return angle + spin * (1 - std::exp(-spin_decay * seconds)) / spin_decay;
}

std::string Sight::in_words() const {
  const char* contact = is_airborne() ? "in the air"
                        : !front_down ? "on the rear wheel"
                        : !rear_down  ? "on the front wheel"
                                      : "on both wheels";
  return fmt::format("at {:.1f} {:.1f} speed {:.1f} {:.1f} angle {:.0f} {}", position.x, position.y, velocity.x,
                     velocity.y, angle, contact);
}

std::optional<Landing> foresee_landing(const Sight& sight, float clearance, physics::LayerMask ground) {
  const bool is_upright = std::abs(angle_between(0, sight.angle)) < 90;
  // Upside down, the tyres point away from the ground, so the bike's middle is followed instead.
  Vec2 point = sight.position - Vec2{0, is_upright ? clearance : 0}, velocity = sight.velocity;
  // The point may be under the ground already.
  RayHit2D hit = raycast_solid_2d(sight.position, -y_axis, sight.position.y - point.y, ground);
  float seconds = 0;
  while (!hit && seconds < longest_flight) {
    // Half a step's gravity gives the mean velocity over the step, so the points lie on the true
    // parabola.
    const Vec2 stride = (velocity + Vec2{0, physics::gravity * flight_step / 2}) * flight_step;
    hit = raycast_solid_2d(point, stride, glm::length(stride), ground);
    // The step that hits counts only in part: a hit 1 unit along a stride of 4 adds 0.0125 s.
    seconds += flight_step * (hit ? hit.distance / glm::length(stride) : 1);
    point += stride;
    velocity.y += physics::gravity * flight_step;
  }
  if (!hit) return {};
  // There is no landing on a wall that he flies straight at; the best hope is to scrape over it.
  const bool is_wall = std::abs(hit.normal.y) < 0.4f && glm::dot(Vec2{hit.normal}, normalised(velocity)) < -0.6f;
  // The search for marked ground starts one unit above the hit, so that its downward ray meets the
  // surface again.
  return Landing{seconds, is_wall ? 0 : slope_of(hit), is_wheelie_ground_below(hit.point + y_axis, ground)};
}

std::optional<float> slope_under(const Sight& sight, physics::LayerMask ground) {
  constexpr float reach = 1.5f;
  const Vec2 along = direction_at(sight.angle);
  // The rear wheel if it is down, otherwise the front one, also in the air.
  const Vec2 wheel = sight.position + along * (sight.rear_down ? -half_wheelbase : half_wheelbase);
  // The bike's own downward direction comes first, then the world's, which can still find ground
  // when the bike is tilted far over.
  for (const Vec2 down : {-perpendicular(along), Vec2{0, -1}}) {
    if (const RayHit2D hit = raycast_solid_2d(wheel, down, reach, ground)) return slope_of(hit);
  }
  return {};
}

bool wheelie_ahead(const Sight& sight, float seconds, physics::LayerMask ground) {
  constexpr float spacing = 2, eye_height = 1.5f;
  // The extra spacing makes the last probe reach at least as far as the front wheel will get. At
  // speed 10 and 0.6 s the reach is 8.9, so the probes stand at 0, 2, 4, 6 and 8, past the 6.9
  // needed.
  const float reach = half_wheelbase + spacing + std::max(sight.velocity.x, 0.f) * seconds;
  for (float ahead = 0; ahead < reach; ahead += spacing) {
    if (is_wheelie_ground_below(sight.position + Vec2{ahead, eye_height}, ground)) return true;
  }
  return false;
}

void Trace::note(const Sight& sight, const std::function<float()>& slope) {
  constexpr double interval = 0.5;
  if (sight.time >= next_line_) {
    session_.print("trace", sight.in_words());
    next_line_ = sight.time + interval;
  }
  if (sight.is_airborne()) {
    if (!take_off_) take_off_ = sight;
    peak_ = std::max(peak_, sight.position.y);
  } else if (take_off_) {
    // The slope is asked for only here, which spares its ray casts on other frames. Hops print
    // nothing but still clear the take-off below.
    if (sight.time - take_off_->time > hop_seconds) print_jump(sight, slope());
    take_off_.reset();
    peak_ = -infinity;
  }
}

// Needs a recorded take-off. The last figure is positive when the nose is above the slope.
void Trace::print_jump(const Sight& landing, float slope) {
  session_.print("jump",
                 fmt::format("from {:.1f} {:.1f} (speed {:.1f} {:.1f}) to {:.1f} {:.1f}, peak {:.1f}, {:.2f} s, "
                             "falling at {:.0f}, {:.0f} off the slope",
                             take_off_->position.x, take_off_->position.y, take_off_->velocity.x, take_off_->velocity.y,
                             landing.position.x, landing.position.y, peak_, landing.time - take_off_->time,
                             angle_of(landing.velocity), angle_between(slope, landing.angle)));
}

}  // namespace drive
