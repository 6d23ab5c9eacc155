/*
 * Three spinners that add a fixed turn to their object in each frame, and a fourth behaviour that
 * faces its object towards another one.
 */
#pragma once

#include "game/prelude.hpp"

// The spinners turn by so many degrees in each frame, about their own axes.
namespace game {

class CarRevolveAnim final : public Behaviour {
 public:
  float y = 0, z = 0;

  static void describe(Reflection<CarRevolveAnim>& r);

 private:
  // No elapsed time enters the step, so the speed follows the frame rate: y = 2 gives 120 degrees
  // a second at 60 frames and 60 at 30.
  void on_frame() override { object().rotate({0, y, z}); }
};

class tireRevolve final : public Behaviour {
 public:
  float _x = 0, _y = 0, _z = 0;

  static void describe(Reflection<tireRevolve>& r);

 private:
  void on_frame() override { object().rotate({_x, _y, _z}); }
};

class objectRotation final : public Behaviour {
 public:
  float X_axsis = 0, Y_axsis = 0, Z_axsis = 0;

  static void describe(Reflection<objectRotation>& r);

 private:
  void on_frame() override { object().rotate({X_axsis, Y_axsis, Z_axsis}); }
};

class lookTarget final : public Behaviour {
 public:
  Ref<Object> target;

  static void describe(Reflection<lookTarget>& r);

 private:
  void on_frame() override;
};

}  // namespace game
