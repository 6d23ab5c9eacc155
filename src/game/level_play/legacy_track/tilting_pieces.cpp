/*
 * Turns and slides track sections when the bike, or for some pieces another object, touches them.
 * The handlers filter by tag or name and then start tweens to absolute values, so a repeated touch
 * aims at the same pose instead of adding to it. Most go through the axis helpers, where a text
 * that names no axis moves nothing. `RearWheelTilt` holds the tilt and return logic, and its
 * subclasses only choose the sections.
 */
#include "game/level_play/legacy_track/tilting_pieces.hpp"

#include "game/level_play/legacy_track/piece_helpers.hpp"

namespace game {

static const Register<Rotateto, Falloncollision, Grouprotater, Rotatethistrack, Rotatetrack, Moveto, TrackFill2>
    registered;

void Rotateto::describe(Reflection<Rotateto>& r) {
  using R = Rotateto;
  r.field("Objecttorotate", &R::Objecttorotate).field("Rotatevalue", &R::Rotatevalue);
  r.field("Rotateaxis", &R::Rotateaxis).field("Iscollision", &R::Iscollision);
  r.field("Timetofall", &R::Timetofall).field("Easetyping", &R::Easetyping);
}

void Rotateto::on_trigger_enter_3d(Collider3D& other) {
  if (legacy_bike::is_front_wheel(other.object())) tip();
}

void Rotateto::on_collision_enter_3d(const Collision3D& collision) {
  if (!Iscollision || !legacy_bike::is_front_wheel(collision.other.object())) return;
  log::debug("Istriggered");
  tip();
}

void Rotateto::tip() const {
  rotate_axis_to(*Objecttorotate, Rotateaxis, Rotatevalue, {.time = Timetofall, .ease = ease_or_default(Easetyping)});
}

void Falloncollision::describe(Reflection<Falloncollision>& r) {
  using F = Falloncollision;
  r.field("Fallobj", &F::Fallobj).field("Gear", &F::Gear).field("Axis", &F::Axis);
  r.field("Value", &F::Value).field("timetofinish", &F::timetofinish);
}

void Falloncollision::on_collision_enter_3d(const Collision3D& collision) {
  constexpr float gear_angle = -90;
  if (!legacy_bike::is_front_wheel(collision.other.object())) return;
  // Both tweens last `timetofinish`, so the gear stops as the object settles, though each has its
  // own ease.
  rotate_axis_to(*Fallobj, Axis, Value, {.time = timetofinish, .ease = Ease::out_bounce});
  rotate_to(*Gear, {.y = gear_angle, .time = timetofinish, .ease = Ease::out_expo});
}

void Grouprotater::describe(Reflection<Grouprotater>& r) {
  using G = Grouprotater;
  r.field("Rotateobject", &G::Rotateobject).field("Rotaterparent", &G::Rotaterparent).field("Axis", &G::Axis);
  r.field("Timetofinish", &G::Timetofinish).field("Rotvalue", &G::Rotvalue);
  r.field("Group1", &G::Group1).field("Group2", &G::Group2).field("Diablecollidergrp", &G::Diablecollidergrp);
}

void Grouprotater::on_start() {
  // Looked up at the start, while the circle is still under `Group1`; it loses its parent later,
  // and this path would no longer lead to it.
  if (Group1) childcircle = Group1->find_child("Circle/circleround");
}

void Grouprotater::on_trigger_enter_3d(Collider3D& other) {
  constexpr float circle_angle = 330;
  // The kinematic flag doubles as a latch: the first wheel clears it, so the second wheel does not
  // start the turn again.
  if (Rotaterparent->is_kinematic() && legacy_bike::is_wheel_tagged(other.object())) {
    rotate_axis_to(*Rotateobject, Axis, Rotvalue, {.time = Timetofinish, .ease = Ease::in_expo});
    Rotaterparent->set_kinematic(false);
    Diablecollidergrp->set_enabled(false);
    log::debug(" nop fo time");
  }
  if (other.name() != "Flashend") return;
  Rotaterparent->set_kinematic(true);
  // Holding the body again would re-arm the wheel branch above, so this trigger's own collider is
  // switched off with it.
  if (auto* own = object().get<Collider3D>()) own->set_enabled(false);
  Object& circle = *childcircle;
  // Detached before the tween starts, so the local angles it drives are no longer relative to the
  // group.
  circle.set_parent(nullptr);
  rotate_to(circle, {.x = circle_angle, .time = 1, .ease = Ease::in_expo, .space = Space::local});
  Group2->hide();
}

void RearWheelTilt::on_start() {
  // This runs at the start and not in a constructor, because `sections()` is virtual and may need
  // fields of the subclass. Each pass overwrites `startrot`: sections turned by 0, 10 and 20
  // degrees leave the 20.
  for (const Ref<Object>& section : sections()) startrot = section->rotation();
}

void RearWheelTilt::on_collision_enter_3d(const Collision3D& collision) {
  if (!legacy_bike::is_rear_wheel(collision.other.object())) return;
  for (const Ref<Object>& section : sections()) {
    rotate_axis_to(*section, axisname, rotationvalue, {.time = tweentime, .ease = Ease::in_out_quad});
  }
}

void RearWheelTilt::on_collision_exit_3d(const Collision3D& collision) {
  // Every exit starts its own wait, and the wheel coming back does not cancel it.
  if (legacy_bike::is_rear_wheel(collision.other.object())) start(straighten());
}

Routine RearWheelTilt::straighten() {
  constexpr float after_seconds = 10;
  co_await seconds(after_seconds);
  // The sections are gathered anew after the wait, and set at once, without a tween.
  for (const Ref<Object>& section : sections()) section->set_rotation(startrot);
}

void Rotatetrack::describe(Reflection<Rotatetrack>& r) {
  r.field("parent", &Rotatetrack::parent);
  describe_tilt(r);
}

// Read from the tree at each call, so children added or removed since the start are taken into
// account.
std::vector<Ref<Object>> Rotatetrack::sections() const { return children_of(*parent); }

void Moveto::describe(Reflection<Moveto>& r) {
  r.field("Moveobj", &Moveto::Moveobj).field("Moveaxis", &Moveto::Moveaxis);
  r.field("Timetofinish", &Moveto::Timetofinish).field("Movevalue", &Moveto::Movevalue);
}

void Moveto::on_trigger_enter_3d(Collider3D& other) {
  // Either wheel counts, so the rear one following the front starts the same slide again, towards
  // the same value.
  if (legacy_bike::is_wheel_tagged(other.object()))
    move_axis_to(*Moveobj, Moveaxis, Movevalue, {.time = Timetofinish, .ease = Ease::in_expo});
}

void TrackFill2::describe(Reflection<TrackFill2>& r) {
  r.field("axisToMove", &TrackFill2::axisToMove).field("objectToMove", &TrackFill2::objectToMove);
  r.field("refObject", &TrackFill2::refObject).field("timeTravel", &TrackFill2::timeTravel);
}

void TrackFill2::on_collision_enter_3d(const Collision3D&) {
  static constexpr std::array<std::string_view, 3> axes{"x", "y", "z"};
  const auto axis = std::ranges::find(axes, axisToMove);
  // The match is exact, so "X" moves nothing here, although `axis_named` would accept it.
  if (axis == axes.end()) return;
  const int index = static_cast<int>(axis - axes.begin());
  // One index picks both the tween's axis and the coordinate, which needs `engine::Axis` to number
  // x, y and z as 0, 1 and 2. With "y" and a reference at (4, 7, 2), the index is 1 and the object
  // slides to y = 7.
  move_to(*objectToMove,
          Tween{.time = timeTravel}.along(static_cast<engine::Axis>(index), refObject->position()[index]));
}

}  // namespace game
