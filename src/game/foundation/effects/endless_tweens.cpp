/*
 * Starts animations that run until their object goes. `AnimObject`, `Ping` and `ShakeIt` hand the
 * tween a loop mode once and are done. `Pingpong` and `tweenTexture` keep themselves going
 * instead: two steps schedule one another, the first by timers and the second by the end of each
 * fade.
 */
#include "game/foundation/effects/endless_tweens.hpp"

namespace game {

static const Register<AnimObject, Ping, ShakeIt, Pingpong, tweenTexture> registered;

void AnimObject::describe(Reflection<AnimObject>& r) {
  r.field("_animationType", &AnimObject::_animationType).field("direction", &AnimObject::direction);
  r.field("_easeType", &AnimObject::_easeType).field("Value", &AnimObject::Value);
  r.field("_time", &AnimObject::_time).field("_delay", &AnimObject::_delay);
}

void AnimObject::on_start() {
  // Any value other than `linear` eases as a sine.
  const Ease ease = _easeType == easeType::linear ? Ease::linear : Ease::in_out_sine;
  const Tween tween =
      Tween{.time = _time, .delay = _delay, .ease = ease, .loop = Loop::ping_pong}.along(direction, Value);
  _animationType == AnimType::rotation ? rotate_to(object(), tween) : move_by(object(), tween);
}

void Ping::describe(Reflection<Ping>& r) {
  r.field("Axisname", &Ping::Axisname).field("Value", &Ping::Value).field("Timetofinish", &Ping::Timetofinish);
}

void Ping::on_start() {
  // Ping-pong plays the way back in the same time, so a full cycle lasts twice `Timetofinish`.
  const Tween tween{.time = Timetofinish, .ease = Ease::out_sine, .space = Space::local, .loop = Loop::ping_pong};
  move_to(object(), tween.along(Axisname, Value));
}

void ShakeIt::on_start() {
  constexpr int vibrato = 5;
  constexpr float randomness = 45;
  shake_scale(object(), {.xyz = Vec3{0.1f}, .time = 4, .loop = Loop::restart}, vibrato, randomness);
}

void Pingpong::describe(Reflection<Pingpong>& r) {
  r.action("OnComplete", &Pingpong::OnComplete).action("OnComplete1", &Pingpong::OnComplete1);
}

void Pingpong::on_start() {
  scale_to(object(), {.x = -0.08f, .y = -0.04f, .time = 0.5f, .ease = Ease::linear});
  fade_to(object(), {.alpha = 1, .time = 0.5f, .ease = Ease::linear});
  // The opening tweens end after half a second, so there is a short rest before the pulse begins.
  after(1, &Pingpong::youBlink1);
}

void Pingpong::youBlink1() {
  scale_to(object(), {.xyz = Vec3{0}, .time = 2, .ease = Ease::out_elastic_pellow});
  // The tween above lasts 2 seconds but its opposite starts after 1, so each pulse is overtaken
  // halfway; a change to one time needs a look at the other.
  after(1, &Pingpong::youBlink2);
}

void Pingpong::youBlink2() {
  scale_to(object(), {.xyz = Vec3{-0.02f, -0.01f, 0}, .time = 2, .ease = Ease::out_elastic_pellow});
  after(1, &Pingpong::youBlink1);
}

void Pingpong::OnComplete() {
  scale_to(object(), {.xyz = Vec3{0}, .time = 0.8f, .delay = 1, .ease = Ease::out_elastic_pellow});
}

void Pingpong::OnComplete1() { fade_to(object(), {.alpha = 1, .time = 0.2f, .delay = 1, .ease = Ease::in_cubic}); }

void tweenTexture::describe(Reflection<tweenTexture>& r) { r.field("yLimit", &tweenTexture::yLimit); }

void tweenTexture::on_start() {
  mee = this;
  // Starts the circle: out, `tweenagain` in, `tweenagain2` out. After this first fade a blink
  // takes 0.5 seconds: 0.1 of waiting and 0.2 in, then 0.2 out.
  fade(0, 0.1f, &tweenTexture::tweenagain);
}

void tweenTexture::fade(float alpha, float delay, void (tweenTexture::*then)()) {
  // The fade may run on another object of the same name, which can outlive this one; the `Ref` is
  // tested so that the callback does not reach a destroyed behaviour.
  const auto go_on = [self = Ref{*this}, then] {
    if (self) (*self.*then)();
  };
  // Looked up again for every fade. When nothing is found no callback is set, and the blinking
  // ends for good.
  if (Object* target = find_object(object().name()))
    fade_to(*target, {.alpha = alpha, .time = 0.2f, .delay = delay, .on_complete = go_on});
}

}  // namespace game
