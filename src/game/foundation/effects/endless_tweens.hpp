#pragma once

#include "game/prelude.hpp"

namespace game {

/// Turns to `Value`, or moves by it, and back again for ever.
class AnimObject final : public Behaviour {
 public:
  enum class AnimType { rotation, movement };
  using Direction = Axis;
  enum class easeType { linear, easeInOutSine };

  AnimType _animationType = AnimType::rotation;
  Direction direction = Direction::x;
  easeType _easeType = easeType::linear;
  float Value = 0, _time = 0, _delay = 0;

  static void describe(Reflection<AnimObject>& r);

 private:
  void on_start() override;
};

/// Moves one local coordinate to `Value` and back again for ever.
class Ping final : public Behaviour {
 public:
  Axis Axisname = Axis::y;
  float Value = 1, Timetofinish = 1;

  static void describe(Reflection<Ping>& r);

 private:
  void on_start() override;
};

class ShakeIt final : public Behaviour {
  void on_start() override;
};

/// Draws the eye to a screen texture by pulsing its size each second.
class Pingpong final : public Behaviour {
 public:
  static void describe(Reflection<Pingpong>& r);

  void youBlink1();
  void youBlink2();
  void OnComplete();
  void OnComplete1();

 private:
  void on_start() override;
};

/// Blinks the first active object of its own name.
class tweenTexture final : public Behaviour {
 public:
  static inline Ref<tweenTexture> mee;

  float yLimit = 0.04f;

  static void describe(Reflection<tweenTexture>& r);
  void tweenagain() { fade(1, 0.1f, &tweenTexture::tweenagain2); }
  void tweenagain2() { fade(0, 0, &tweenTexture::tweenagain); }

 private:
  void on_start() override;
  void fade(float alpha, float delay, void (tweenTexture::*then)());
};

}  // namespace game
