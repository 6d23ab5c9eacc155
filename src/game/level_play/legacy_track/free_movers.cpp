/*
 * Keeps track pieces turning, swinging or sliding by themselves, with no touch to set them off.
 * Some are moved a step further in each frame. Others run on tweens and carry on because one leg,
 * when it ends or its time is up, calls the next. `Oscillator` fixes two ends at the start and
 * sets a value between them in each frame.
 */
#include "game/level_play/legacy_track/free_movers.hpp"

#include "game/level_play/legacy_track/piece_helpers.hpp"

namespace game {
namespace {

/// A leg of an endless chain of tweens lasts at least a frame, so that a chain given no time cannot run round
/// within one frame for ever.
float leg_time(float seconds) { return std::max(seconds, game_time::frame_length); }

}  // namespace

static const Register<Rotate, Rotateobj, RopeJarAnimScript, pingPongMove, pingpongrot, gearrotate, createcubes>
    registered;

void Rotate::describe(Reflection<Rotate>& r) {
  r.field("_myAxis", &Rotate::_myAxis).field("speed", &Rotate::speed);
  r.field("isRotate", &Rotate::isRotate).field("Myspeed", &Rotate::Myspeed);
}

void Rotate::on_frame() {
  // This mode adds `Myspeed` degrees per frame, while the other turns by `speed` degrees per
  // second. At 60 frames a second, a `Myspeed` of 2 makes 120 degrees a second, and a `speed` of
  // 90 makes 1.5 degrees a frame.
  if (isRotate) {
    Rot = object().local_euler();
    Rot.y += Myspeed;
    return object().set_local_euler(Rot);
  }
  const float turn = speed * game_time::delta();
  switch (_myAxis) {
    case myEnum::x:
      return object().rotate({turn, 0, 0});
    case myEnum::y:
      return object().rotate({0, turn, 0});
    case myEnum::z:
      return object().rotate({0, 0, turn});
  }
}

void Rotateobj::describe(Reflection<Rotateobj>& r) {
  r.field("Isrotate", &Rotateobj::Isrotate).field("Timetofinish", &Rotateobj::Timetofinish);
  r.field("Value", &Rotateobj::Value).field("Axisname", &Rotateobj::Axisname);
  r.action("Rotate1", &Rotateobj::Rotate1).action("Rotate2", &Rotateobj::Rotate2);
}

void Rotateobj::on_start() {
  constexpr float full_turn = 360;
  // `Isrotate` chooses between two motions: unset, the piece swings to and fro; set, it spins
  // without end. `Value` changes its unit with it, from degrees to full turns, so 0.5 is half a
  // degree of swing but 180 degrees of spin.
  if (!Isrotate) return Rotate1();
  // An axis name that is not recognised leaves the piece still.
  if (const auto axis = axis_named(Axisname)) {
    const Tween spin{.time = Timetofinish, .ease = Ease::linear, .space = Space::local, .loop = Loop::restart};
    rotate_by(object(), spin.along(*axis, Value * full_turn));
  }
}

// `Rotate1` and `Rotate2` schedule each other, so the swing changes sides for as long as the calls
// run. With a `Timetofinish` of 2, the change comes every 2.25 s.
void Rotateobj::Rotate1() {
  swing_to(Value);
  after(Timetofinish + 0.25f, &Rotateobj::Rotate2);
}

void Rotateobj::Rotate2() {
  swing_to(-Value);
  after(Timetofinish + 0.25f, &Rotateobj::Rotate1);
}

void Rotateobj::swing_to(float degrees) {
  rotate_axis_to(object(), Axisname, degrees,
                 {.time = Timetofinish, .ease = Ease::linear, .space = Space::local, .loop = Loop::ping_pong});
}

void RopeJarAnimScript::describe(Reflection<RopeJarAnimScript>& r) {
  using R = RopeJarAnimScript;
  r.field("time", &R::time).field("axis", &R::axis).field("ismoveto", &R::ismoveto);
  r.field("moveaxis", &R::moveaxis).field("movefrom", &R::movefrom).field("moveto", &R::moveto);
  r.field("movetime", &R::movetime);
  r.action("onComp1", &R::onComp1).action("onComp2", &R::onComp2);
  r.action("onComp3", &R::onComp3).action("onComp4", &R::onComp4);
}

// `next` names the method that begins the following leg and is called when this one is complete.
// The callback holds a plain `this`, so the script has to outlive the tween.
void RopeJarAnimScript::swing_to(float degrees, void (RopeJarAnimScript::*next)()) {
  rotate_axis_to(object(), axis, degrees,
                 {.time = leg_time(time), .ease = Ease::in_out_quad, .on_complete = [this, next] { (this->*next)(); }});
}

// The slide has its own axis and its own time, so it need not keep step with the swing.
void RopeJarAnimScript::slide_to(float value, void (RopeJarAnimScript::*next)()) {
  move_axis_to(
      object(), moveaxis, value,
      {.time = leg_time(movetime), .ease = Ease::in_out_quad, .on_complete = [this, next] { (this->*next)(); }});
}

// Both ends are offsets from where the piece starts: at 5, with a `startPos` of -2 and an `endPos`
// of 3, it moves between 3 and 8. They are worked out once, because `now()` changes as the piece
// moves.
void Oscillator::on_start() {
  qStart = now() + startPos;
  qEnd = now() + endPos;
}

void Oscillator::on_frame() {
  // A piece controlled by a trigger is not moved from here.
  if (!isTriggerControled) set(lerp(qStart, qEnd, swing_share(speed, factor)));
}

void gearrotate::describe(Reflection<gearrotate>& r) {
  r.field("dirX", &gearrotate::dirX).field("dirY", &gearrotate::dirY).field("dirZ", &gearrotate::dirZ);
  r.field("speed", &gearrotate::speed);
}

// `speed` is in degrees per frame. Several directions may be set together; the turns are then
// applied z, y, x, and another order would give a different pose.
void gearrotate::on_frame() {
  if (dirZ) object().rotate({0, 0, speed});
  if (dirY) object().rotate({0, speed, 0});
  if (dirX) object().rotate({speed, 0, 0});
}

void gearrotate::on_collision_exit_3d(const Collision3D& collision) {
  // Leaving the gear puts the player back at the top level of the scene, so that it no longer
  // turns with a parent.
  if (collision.other.tag() == legacy_bike::player_tag) collision.other.object().set_parent(nullptr);
}

void createcubes::on_start() {
  constexpr float first = 1, interval = 5;
  startpos = object().position();
  // The calls come at 1, 6, 11 s and so on.
  every(first, interval, &createcubes::create);
}

// Makes no new object: this one is brought back to its start. Its velocity is cleared because it
// would otherwise carry on at the speed gained in the last fall.
void createcubes::create() {
  object().set_position(startpos);
  object().require<Body3D>().set_velocity({});
}

}  // namespace game
