/*
 * Gives several kinds of track piece their reaction to a touch: dropping, blowing apart,
 * collapsing, pushing, springing up or going back to the start. Handlers that need a delay start a
 * routine, which waits and then works on the physics bodies; the others act at once. The kinds
 * share no state, and what a piece must remember, such as its first pose, is stored in the piece
 * itself.
 */
#include "game/level_play/legacy_track/falling_pieces.hpp"

#include "game/level_play/legacy_track/piece_helpers.hpp"

namespace game {
static const Register<fallingObjectTrigger, enablerigids, Bridge, Bikejump, springPush, Particlecreator, Resetpos>
    registered;

void fallingObjectTrigger::describe(Reflection<fallingObjectTrigger>& r) {
  r.field("randomForce", &fallingObjectTrigger::randomForce).field("objtoFall", &fallingObjectTrigger::objtoFall);
  r.field("forceVals", &fallingObjectTrigger::forceVals);
  r.action("delaytoFall", &fallingObjectTrigger::start_fall);
}

void fallingObjectTrigger::on_collision_enter_3d(const Collision3D& collision) {
  if (legacy_bike::is_wheel_named(collision.other.object())) start_fall();
}

Routine fallingObjectTrigger::delaytoFall() {
  constexpr float wait_seconds = 0.4f;
  constexpr Vec3 spin{0, 10, 0};
  co_await seconds(wait_seconds);
  for (const Ref<Object>& child : children_of(*objtoFall)) {
    Body3D& body = body_on(*child);
    // Drawn anew for each piece, so that they do not fall in step. Both limits are negative, which
    // makes the push a downward one; `forceVals.y` is not used.
    randomForce = static_cast<float>(dice().whole(-600, -200));
    body.add_torque(spin, Space::local);
    body.add_force({forceVals.x, randomForce, forceVals.z});
  }
}

void enablerigids::describe(Reflection<enablerigids>& r) {
  r.field("blastobj", &enablerigids::blastobj).field("blasteffect", &enablerigids::blasteffect);
}

void enablerigids::on_trigger_enter_3d(Collider3D& other) {
  if (legacy_bike::is_front_wheel(other.object())) start(blast());
}

void enablerigids::on_frame() {
  if (input::key_pressed(Key::space)) start(blast());
}

// The wait comes first, so the children are listed, and their poses read, at the moment of the
// blast. Each effect is set off before its piece is thrown and therefore marks where the piece
// stood.
Routine enablerigids::blast() {
  constexpr float piece_mass = 0.1f, strength = 50, radius = 1000, lift = 10000, effect_seconds = 1;
  constexpr Vec3 centre{0, 0, -1};
  co_await seconds(1);
  for (const Ref<Object>& child : children_of(*blastobj)) {
    set_off(blasteffect, child->pose(), effect_seconds);
    Body3D& body = body_on(*child);
    // Set before the explosion, so that the force acts on a light piece.
    body.set_mass(piece_mass);
    // A collider that was off while the piece stood starts to work now; a piece without one is
    // thrown all the same.
    if (auto* collider = child->get<Collider3D>()) collider->set_enabled(true);
    body.add_explosion_force(strength, centre, radius, lift);
  }
}

void Bridge::describe(Reflection<Bridge>& r) { r.field("effect", &Bridge::effect).field("Blast", &Bridge::Blast); }

// Has to run before the first fall: `collapse` puts the span back to this pose. The blast's place
// is copied as well, so the hidden marker is not needed again.
void Bridge::on_start() {
  startpos = object().position();
  startrot = object().rotation();
  effectpos = effect->position();
  effect->hide();
}

void Bridge::on_collision_exit_3d(const Collision3D& collision) {
  constexpr float blast_seconds = 1.25f;
  // The rear wheel is the last part of the bike that counts, so the front wheel leaving does not
  // drop the span under the rider.
  if (!legacy_bike::is_rear_wheel(collision.other.object())) return;
  start(collapse());
  set_off(Blast, {effectpos, {}}, blast_seconds);
}

// The blast goes off at the exit itself, and the span lets go 0.1 s later.
Routine Bridge::collapse() {
  constexpr float first = 0.1f, falling = 1.3f, lying = 5;
  Body3D& body = object().require<Body3D>();
  co_await seconds(first);
  body.set_uses_gravity(true);
  // A kinematic body ignores gravity, so both settings have to change for the span to fall, and
  // both change back to hold it.
  body.set_kinematic(false);
  co_await seconds(falling);
  co_await seconds(lying);
  // The span is moved while it is still loose and then made kinematic, which keeps it at the
  // restored pose.
  object().set_pose({startpos, startrot});
  body.set_kinematic(true);
  body.set_uses_gravity(false);
}

void Bikejump::describe(Reflection<Bikejump>&) {}

void Bikejump::on_collision_enter_3d(const Collision3D& collision) {
  log::debug("force");
  // A later collision replaces the object, and the push moves on to the new one.
  obj = collision.other.object();
  start(push_for_a_while());
}

Routine Bikejump::push_for_a_while() {
  constexpr float push_seconds = 3;
  isjump = true;
  co_await seconds(push_seconds);
  isjump = false;
}

void Bikejump::on_frame() {
  constexpr Vec3 push{0, 2000, 0}, own_push{0, 10000, 0};
  // Nothing is pushed outside the time set by `push_for_a_while`, or when the object is gone or
  // has no body.
  if (Body3D* body = isjump && obj ? obj->get<Body3D>() : nullptr) body->add_force(push);
  // The right Ctrl key pushes this piece's own body, whether or not a collision push is under way.
  if (Body3D* own = input::key_pressed(Key::right_ctrl) ? object().get<Body3D>() : nullptr) own->add_force(own_push);
}

void springPush::describe(Reflection<springPush>& r) {
  r.field("bikeBody", &springPush::bikeBody).field("force", &springPush::force);
  r.field("Delay", &springPush::Delay).field("totalTime", &springPush::totalTime);
}

void springPush::on_start() {
  // The search is made only when no body was set, so a body chosen in the scene wins.
  if (const Object* bike = bikeBody ? nullptr : find_tagged(legacy_bike::player_tag)) bikeBody = bike->get<Body3D>();
}

void springPush::on_collision_enter_3d(const Collision3D& collision) {
  constexpr float rise = 10, radius = 20;
  // The exchange reads the flag and clears it in one step, so later collisions skip the rise but
  // still throw the bike.
  if (std::exchange(colOnce, false)) {
    // The target is a height, not a distance: a piece at y = 3 is sent to 13.
    move_to(object(), {.y = object().position().y + rise, .time = totalTime, .delay = Delay, .ease = Ease::spring});
  }
  log::debug("collision with Bouncer");
  // The explosion is centred on whatever touched the piece, and the bike's body is pushed away
  // from that point. `bikeBody` has to be known by now, either set or found in `on_start`.
  bikeBody->add_explosion_force(force, collision.other.object().position(), radius);
}

void springPush::on_trigger_enter_3d(Collider3D& other) {
  // A trigger contact uses this fixed strength, not the `force` field.
  constexpr float strength = 5, radius = 5;
  log::debug("{} collision with Bouncer", other.name());
  bikeBody->add_explosion_force(strength, other.object().position(), radius);
}

void Particlecreator::describe(Reflection<Particlecreator>& r) {
  r.field("effect", &Particlecreator::effect).field("Timet", &Particlecreator::Timet);
  r.field("Destroytime", &Particlecreator::Destroytime);
}

Routine Particlecreator::go_off() {
  co_await seconds(Timet);
  // Poses are read after the wait, so a child that has moved meanwhile gets its effect where it is
  // then.
  for (const Ref<Object>& child : children_of(object())) set_off(effect, child->pose(), Destroytime);
}

void Resetpos::on_start() {
  // Taken once, so later returns all lead to this same pose.
  Startpos = object().position();
  Startrot = object().rotation();
}

void Resetpos::on_trigger_enter_3d(Collider3D& other) {
  if (other.name() == "Reset") object().set_pose({Startpos, Startrot});
}

}  // namespace game
