/*
 * Carries lifts along waypoints and swings pendulums, with contact from the bike as the signal.
 * `enabellift` enables the `Loopmove` on its parent, which then steps towards the current waypoint
 * every frame, while `Disablelift` returns its own parent to the start after a wait. Pendulums are
 * linked to their triggers only through the static `canMovePend`, which nothing here sets back to
 * false.
 */
#include "game/level_play/legacy_track/lifts.hpp"

#include "game/level_play/legacy_track/piece_helpers.hpp"

namespace game {

static const Register<Loopmove, enabellift, Disablelift, pendulumTrigger, Pend> registered;

void Loopmove::describe(Reflection<Loopmove>& r) {
  r.field("waypoints", &Loopmove::waypoints).field("waypointRadius", &Loopmove::waypointRadius);
  r.field("loop", &Loopmove::loop).field("speed", &Loopmove::speed);
}

void Loopmove::on_start() {
  targetwaypoint = 0;
  _transform = object();
}

void Loopmove::on_frame() {
  Object& lift = *_transform;
  // The index advances only within `waypointRadius`, as `&&` skips the increment otherwise. With
  // three waypoints, reaching index 2 makes it 3, which wraps to 0; without `loop` the lift is
  // also disabled, and would head for waypoint 0 if enabled again.
  if (glm::distance(lift.position(), waypoints.at(targetwaypoint)->position()) <= waypointRadius &&
      ++targetwaypoint >= count_of(waypoints)) {
    targetwaypoint = 0;
    if (!loop) set_enabled(false);
  }
  const Vec3 goal = waypoints.at(targetwaypoint)->position();
  lift.set_position(move_towards(lift.position(), goal, speed * game_time::delta()));
}

void Loopmove::on_collision_stay_3d(const Collision3D& collision) {
  Object& rider = collision.other.object();
  if (rider.tag() == legacy_bike::player_tag) rider.set_parent(object().parent());
}

void Loopmove::on_collision_exit_3d(const Collision3D& collision) {
  Object& rider = collision.other.object();
  // The rider ends up with no parent, whatever it had before it touched the lift.
  if (rider.tag() == legacy_bike::player_tag) rider.set_parent(nullptr);
}

void enabellift::on_collision_enter_3d(const Collision3D& collision) {
  // The layer is tested first, so a touch by anything else does not use up the single activation.
  if (collision.other.layer() != legacy_bike::layer || std::exchange(isactivate, true)) return;
  Ref {
    Ref { object().parent() } -> get<Loopmove>()
    } -> set_enabled(true);
}

void enabellift::on_collision_stay_3d(const Collision3D& collision) {
  if (collision.other.layer() == legacy_bike::layer) isactivate = true;
}

void Disablelift::on_collision_exit_3d(const Collision3D& collision) {
  if (collision.other.layer() == legacy_bike::layer) start(put_back());
}

Routine Disablelift::put_back() {
  constexpr float after_seconds = 10;
  co_await seconds(after_seconds);
  Ref { object().parent() } -> set_position(startpos);
}

void pendulumTrigger::on_collision_enter_3d(const Collision3D& collision) {
  if (legacy_bike::is_wheel_named(collision.other.object())) canMovePend = true;
}

void Pend::describe(Reflection<Pend>& r) {
  r.field("angle", &Pend::angle).field("speed", &Pend::speed).field("factor", &Pend::factor);
  r.field("Angles", &Pend::Angles).field("pendTrigger", &Pend::pendTrigger);
}

void Pend::on_start() {
  qStart = turn_about(normalised(Angles), angle);
  qEnd = turn_about(normalised(Angles), -angle);
}

void Pend::on_frame() {
  // `pendTrigger` only marks this pendulum as one that waits; which trigger it names makes no
  // difference.
  if (pendTrigger && !pendulumTrigger::canMovePend) return;
  // A plain blend, normalised: the swing is slowest at its ends.
  const float w = swing_share(speed, factor);
  object().set_rotation(glm::normalize(qStart * (1 - w) + qEnd * w));
}

}  // namespace game
