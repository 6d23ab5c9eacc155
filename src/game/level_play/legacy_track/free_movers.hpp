#pragma once

#include "game/prelude.hpp"

namespace game {

// Obstacles of the older 3D levels that move by themselves from the start, for as long as the level lasts.

/// Spins about one of its own axes at `speed` degrees a second, or with `isRotate` turns `Myspeed` degrees about y
/// every frame, paused or not.
class Rotate final : public Behaviour {
 public:
  enum class myEnum { x, y, z };

  myEnum _myAxis = myEnum::x;
  float speed = 100;
  Vec3 Rot;
  bool isRotate = false;
  float Myspeed = 0.5f;

  static void describe(Reflection<Rotate>& r);

 private:
  void on_frame() override;
};

/// Spins `Value` full turns in every `Timetofinish` s with `Isrotate`, or else swings between `Value` and -`Value`
/// degrees, resting a quarter second at each end.
class Rotateobj final : public Behaviour {
 public:
  bool Isrotate = false;
  float Timetofinish = 0, Value = 0;
  std::string Axisname = "Z";

  static void describe(Reflection<Rotateobj>& r);
  void Rotate1();
  void Rotate2();

 private:
  void on_start() override;
  void swing_to(float degrees);
};

/// Swings a hanging thing between -80 and 80 degrees, or with `ismoveto` slides it between two coordinates.
class RopeJarAnimScript final : public Behaviour {
 public:
  float time = 1;
  std::string axis;
  bool ismoveto = false;
  std::string moveaxis;
  float movefrom = 0, moveto = 0, movetime = 0;

  static void describe(Reflection<RopeJarAnimScript>& r);
  void onComp1() { swing_to(swing_angle, &RopeJarAnimScript::onComp2); }
  void onComp2() { swing_to(-swing_angle, &RopeJarAnimScript::onComp1); }
  void onComp3() { slide_to(movefrom, &RopeJarAnimScript::onComp4); }
  void onComp4() { slide_to(moveto, &RopeJarAnimScript::onComp3); }

 private:
  static constexpr float swing_angle = 80;

  void on_start() override { ismoveto ? onComp3() : onComp2(); }
  void swing_to(float degrees, void (RopeJarAnimScript::*next)());
  void slide_to(float value, void (RopeJarAnimScript::*next)());
};

/// Sways between two ends, offsets from where it starts, on a sine of the game time; with `isTriggerControled` it
/// stands still.
class Oscillator : public Behaviour {
 public:
  float speed = 1.5f, factor = 1;
  Vec3 startPos, endPos;
  Vec3 qStart, qEnd;  ///< the ends themselves
  bool isTriggerControled = false;

  template <class T>
  static void describe_swing(Reflection<T>& r) {
    r.field("speed", &T::speed).field("factor", &T::factor).field("startPos", &T::startPos);
    r.field("endPos", &T::endPos).field("isTriggerControled", &T::isTriggerControled);
  }

 protected:
  virtual Vec3 now() const = 0;
  virtual void set(Vec3 value) = 0;

 private:
  void on_start() override;
  void on_frame() override;
};

/// Sways its world position.
class pingPongMove final : public Oscillator {
 public:
  static void describe(Reflection<pingPongMove>& r) { describe_swing(r); }

 private:
  Vec3 now() const override { return object().position(); }
  void set(Vec3 value) override { object().set_position(value); }
};

/// Sways its world Euler angles.
class pingpongrot final : public Oscillator {
 public:
  static void describe(Reflection<pingpongrot>& r) { describe_swing(r); }

 private:
  Vec3 now() const override { return object().euler(); }
  void set(Vec3 value) override { object().set_euler(value); }
};

/// Turns `speed` degrees a frame about its own z, y and x axes, each that is chosen. Whatever tagged "Player" stops
/// touching it goes free of its parent.
class gearrotate final : public Behaviour {
 public:
  bool dirX = false, dirY = false, dirZ = false;
  float speed = 0;

  static void describe(Reflection<gearrotate>& r);

 private:
  void on_frame() override;
  void on_collision_exit_3d(const Collision3D& collision) override;
};

/// Puts its falling body back where it started, at rest, a second after the start and every 5 s after that.
class createcubes final : public Behaviour {
 public:
  Vec3 startpos;

  static void describe(Reflection<createcubes>& r) { r.action("create", &createcubes::create); }
  void create();

 private:
  void on_start() override;
};

}  // namespace game
