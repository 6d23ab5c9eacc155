/*
 * Track pieces that wait for a contact and then set something moving. Some start a tween straight
 * from the contact callback; others start a routine that waits first. Where the movement lasts,
 * the routine only raises a flag, and the per-frame method does the moving while that flag is up.
 * Goals are objects placed in the level, and their positions are read when the move is set off or,
 * for the per-frame pieces, again in each frame.
 */
#include "game/level_play/track/contact_pieces.hpp"

#include "game/riding/bike.hpp"

namespace game {
namespace {

constexpr std::string_view moving_tag = "moveObj";

/// An axis name other than x, y or z moves nothing.
void move_level_with(Object& piece, const Object& mark, std::string_view axis_name, const Tween& tween) {
  // The axis value doubles as the index into the position, so "z" reads element 2 of the mark and
  // moves only z. The enumerators must stay in step with the vector's order.
  if (const auto axis = enum_named<Axis>(axis_name))
    move_to(piece, tween.along(*axis, mark.position()[static_cast<int>(*axis)]));
}

// Covers a share of the remaining gap in each call, not a fixed distance: at rate 1 and a frame of
// 0.02 s it closes 2% of what is left. The piece therefore slows down as it nears the goal.
void draw_towards(Object& piece, const Object& goal, float rate) {
  piece.set_pose(lerp(piece.pose(), goal.pose(), rate * game_time::delta()));
}

}  // namespace

static const Register<fallingCube, TrackFill, TrackFill3, steps, truckCarrier, circleComponent1, AngleRotateTrigger,
                      LighupBitches>
    registered;

void fallingCube::describe(Reflection<fallingCube>& r) {
  r.field("secsToWait", &fallingCube::secsToWait).field("forceVals", &fallingCube::forceVals);
}

void fallingCube::on_collision_enter(const Collision2D& collision) {
  if (bike_parts::is_wheel(collision.other)) start(delaytoFall());
}

Routine fallingCube::delaytoFall() {
  co_await seconds(secsToWait);
  Object& piece = *Ref{object().parent()};
  // Each wheel contact starts a routine of its own, so a later run can find the body that an
  // earlier one added. It is then reused and pushed again.
  Body3D& body = piece.get<Body3D>() ? piece.require<Body3D>() : piece.add<Body3D>();
  // The range is negative, so the push on y is always downwards; forceVals.y is not used.
  randomForce = static_cast<float>(dice().whole(-600, -200));
  body.add_torque({0, 10, 0}, Space::local);
  body.add_force({forceVals.x, randomForce, forceVals.z});
}

void TrackFill::describe(Reflection<TrackFill>& r) {
  r.field("axisToMove", &TrackFill::axisToMove).field("objectToMove", &TrackFill::objectToMove);
  r.field("refObject", &TrackFill::refObject).field("timeTravel", &TrackFill::timeTravel);
}

void TrackFill::on_collision_enter(const Collision2D&) {
  if (axisToMove == "z") objectToMove->set_name("aad");
  fill();
}

void TrackFill::fill() const {
  move_level_with(*objectToMove, *refObject, axisToMove, {.time = timeTravel, .ease = Ease::spring});
}

void TrackFill3::describe(Reflection<TrackFill3>& r) {
  r.field("axisToMove", &TrackFill3::axisToMove).field("objectToMove", &TrackFill3::objectToMove);
  r.field("refObject", &TrackFill3::refObject).field("timeTravel", &TrackFill3::timeTravel);
}

void TrackFill3::on_trigger_enter(Collider2D&) {
  constexpr float stagger = 0.2f;
  // Pieces and marks are paired by index, and the shorter list sets the count: five pieces with
  // three marks move only the first three, with delays of 0, 0.2 and 0.4 s.
  for (size_t i = 0; i < std::min(objectToMove.size(), refObject.size()); ++i) {
    move_level_with(*objectToMove[i], *refObject[i], axisToMove,
                    {.time = timeTravel, .delay = stagger * static_cast<float>(i)});
  }
}

void steps::describe(Reflection<steps>& r) {
  r.field("objectToMove", &steps::objectToMove).field("xPos", &steps::xPos);
}

void steps::on_collision_enter(const Collision2D&) {
  // The tag is tested first, so a collision while the piece has another tag leaves it armed for a
  // later one.
  if (object().tag() != moving_tag || !std::exchange(colOnce, false)) return;
  move_to(*objectToMove, {.x = objectToMove->position().x + xPos, .time = 0.3f, .ease = Ease::in_quad});
  log::debug("move once");
}

void truckCarrier::describe(Reflection<truckCarrier>& r) {
  using T = truckCarrier;
  r.field("backGate", &T::backGate).field("frontGate", &T::frontGate).field("MoveObj", &T::MoveObj);
  r.field("targetObj", &T::targetObj).field("posToIncrease", &T::posToIncrease);
}

void truckCarrier::on_trigger_enter(Collider2D& other) {
  // The name is tested before the flag is set; otherwise the first collider of another kind would
  // use up the ferry's only boarding.
  if (other.name() != bike_parts::front_wheel || std::exchange(collidedOnce, true)) return;
  start(delaytoMove());
  // Must be set before the bike is handed over, as hand_bike_to finds the bike through this wheel.
  targetReference = other.object();
  hand_bike_to(MoveObj.get());
}

Routine truckCarrier::delaytoMove() {
  co_await seconds(2);
  canMove = true;
  move_gate(*backGate, posToIncrease);
}

void truckCarrier::on_frame() {
  constexpr int waiting_frames = 60;
  constexpr float stride = 0.1f;  // a frame
  // Counting frames, it would otherwise sail on behind the pause panel.
  if (!canMove || frontGateOpen || game_time::scale() == 0 || ++count < waiting_frames) return;
  // A ferry standing exactly at the target still takes one more step. The bike is released and the
  // front gate moved in the first frame that finds it beyond.
  if (MoveObj->position().x <= targetObj->position().x) return MoveObj->translate(x_axis * stride);
  hand_bike_to(RBike::obj ? RBike::obj->BikeParent.get() : nullptr);
  move_gate(*frontGate, -posToIncrease);
  frontGateOpen = true;
}

// Climbs from the wheel to its parent and on to the object above that, which is the one that gets
// the new parent. If either level is missing, or a bike exists that is not in its riding state,
// nothing is moved.
void truckCarrier::hand_bike_to(Object* parent) const {
  Object* wheels = targetReference ? targetReference->parent() : nullptr;
  const bool is_wrecked = RBike::obj && RBike::obj->holded != RBike::riding;  // and hangs under its wreck
  if (wheels && wheels->parent() && !is_wrecked) wheels->parent()->set_parent(parent);
}

// The rise is added to the gate's present height: with posToIncrease at 3 the back gate goes up by
// 3 and, through the negated value, the front gate down by 3.
void truckCarrier::move_gate(Object& gate, float rise) {
  move_to(gate, {.y = gate.position().y + rise, .time = 0.2f, .ease = Ease::spring});
}

void circleComponent1::describe(Reflection<circleComponent1>& r) {
  using C = circleComponent1;
  r.field("duration", &C::duration)
      .field("delay", &C::delay)
      .field("targetObj", &C::targetObj)
      .field("speed", &C::speed);
  r.action("rotate", &C::rotate);
}

Routine circleComponent1::delaytoRotate() {
  constexpr float turning_seconds = 3;
  co_await seconds(delay);
  canRotate = true;
  // The delay counts a second time here: with a delay of 1 the turning begins 1 s after the
  // contact and ends 4 s after that.
  co_await seconds(delay + turning_seconds);
  canRotate = false;
}

void circleComponent1::on_frame() {
  if (!canRotate || !targetObj) return;
  // The tag of this object picks the goal: the target itself, or else the target's parent, which
  // must then exist. What moves is the parent of this object, not the object.
  draw_towards(*Ref{object().parent()}, object().tag() == moving_tag ? *targetObj : *Ref{targetObj->parent()},
               duration);
}

// Takes a single step towards the target per call, whatever canRotate says, and moves this object
// rather than its parent.
void circleComponent1::rotate() { draw_towards(object(), *targetObj, speed); }

void AngleRotateTrigger::describe(Reflection<AngleRotateTrigger>& r) {
  using A = AngleRotateTrigger;
  r.field("duration", &A::duration)
      .field("delay", &A::delay)
      .field("objectToMove", &A::objectToMove)
      .field("targetObj", &A::targetObj);
}

void AngleRotateTrigger::on_collision_enter_3d(const Collision3D& collision) {
  log::debug("col.gameObject.name{}", collision.other.name());
  start(delaytoRotate());
}

// The flag is not lowered again, so routines started by further contacts change nothing once the
// first has finished.
Routine AngleRotateTrigger::delaytoRotate() {
  co_await seconds(delay);
  canRotate = true;
}

void AngleRotateTrigger::on_frame() {
  if (canRotate) draw_towards(*objectToMove, *targetObj, duration);
}

void LighupBitches::describe(Reflection<LighupBitches>& r) {
  r.field("Fire1", &LighupBitches::Fire1).field("Fire2", &LighupBitches::Fire2);
}

void LighupBitches::on_trigger_enter(Collider2D& other) {
  log::debug("Bike Enetered in trigger :{}", object().name());
  if (other.name() == bike_parts::body) set_lit(true);
}

void LighupBitches::set_lit(bool lit) const {
  Fire1->set_active(lit);
  Fire2->set_active(lit);
}

}  // namespace game
