/*
 * Three independent ways for an object to appear. `InfoText` waits transparent, drops to its shown
 * height while fading in, and goes back up after fading out. `MoveEffectHandler` slides its object
 * to its resting place whenever it is enabled, and `activateWithDelay` counts frame time until it
 * may show its target.
 */
#include "game/foundation/effects/appearances.hpp"

namespace game {
namespace {

constexpr float shown_height = 4.27f, parked_height = 6;

}  // namespace

static const Register<InfoText, MoveEffectHandler, activateWithDelay> registered;

void InfoText::describe(Reflection<InfoText>& r) { r.action("ShowText", &InfoText::ShowText); }

void InfoText::on_start() {
  obj = this;
  // Later moves change the height alone and take the other coordinates from here, so this must run
  // before the text is first shown.
  pos = object().local_position();
  fade_to(object(), {.alpha = 0});
}

void InfoText::ShowText() {
  Showw();
  // Counted from the request, so the fade-in takes its share of the 1.5 seconds.
  after(1.5f, &InfoText::Hidee);
}

void InfoText::Showw() {
  put_at_height(shown_height);
  fade_to(object(), {.alpha = 1});
}

void InfoText::Hidee() {
  // Parked once the fade is over; moving it sooner would make the text jump while still visible.
  fade_to(object(), {.alpha = 0, .on_complete = [this] { ResetVal(); }});
}

void InfoText::ResetVal() { put_at_height(parked_height); }

void InfoText::put_at_height(float y) {
  pos.y = y;
  object().set_local_position(pos);
}

void MoveEffectHandler::describe(Reflection<MoveEffectHandler>& r) {
  r.field("_moveMode", &MoveEffectHandler::_moveMode).field("moveTime", &MoveEffectHandler::moveTime);
  r.field("moveDelay", &MoveEffectHandler::moveDelay).field("defaultValue", &MoveEffectHandler::defaultValue);
}

void MoveEffectHandler::on_enable() {
  // A slide left from the last time would go on moving the object after it is put back.
  stop_tweens(object());
  // Recorded once: on a later enable the object may have been stopped in mid-slide, and that place
  // would become its resting place.
  if (!_InitialPosition) _InitialPosition = object().local_position();
  object().set_local_position(*_InitialPosition);

  using enum eMOVE_MODE;
  const Axis axis = _moveMode == Up || _moveMode == Down ? Axis::y : Axis::x;
  // The sign puts the start on the named side: with 1000, `Left` starts at -1000 from the
  // coordinate and `Up` at +1000.
  const float offset = _moveMode == Up || _moveMode == Right ? defaultValue : -defaultValue;
  const Tween tween{.time = moveTime, .delay = moveDelay, .ease = Ease::in_out_back, .space = Space::local};
  // The world coordinate serves as a local one; scenes choose `defaultValue` with that in mind.
  move_from(object(), tween.along(axis, object().position()[static_cast<int>(axis)] + offset));
}

void activateWithDelay::describe(Reflection<activateWithDelay>& r) {
  r.field("activateThis", &activateWithDelay::activateThis).field("delay", &activateWithDelay::delay);
  r.field("delayTime", &activateWithDelay::delayTime);
}

void activateWithDelay::on_frame() {
  // `delayTime` is also a scene field, so a wait can be partly used up: starting at 1.5 with a
  // `delay` of 2 leaves half a second.
  delayTime += game_time::delta();
  if (delayTime > delay && activateThis) activateThis->walk(std::mem_fn(&Object::show));
}

}  // namespace game
