#pragma once

#include "game/prelude.hpp"

namespace game {

// Pieces that wait for the "Startnow" of a `Checktriggeraction`, and some that later send it "Reset".

/// A mover that knows the trigger of its piece.
class RearmingMover : public Behaviour {
 public:
  Ref<Object> Triggerobj;

 protected:
  void find_trigger_in(const Object* piece);
  void rearm() const;
};

/// Holds the 2D bodies of its children until it is started.
class Enablegravity final : public RearmingMover {
 public:
  std::vector<Vec3> pos, rot;
  std::vector<Ref<Body2D>> allrigids;
  Vec3 Initialpos, Initialrot;

  static void describe(Reflection<Enablegravity>& r);
  void Startnow() { after(0.5f, &Enablegravity::AfterDelay); }
  void AfterDelay();
  void Resetagain();

 private:
  void on_start() override;
};

/// Throws the player's bike upwards.
class Bounceobj final : public RearmingMover {
 public:
  Ref<Body2D> Myrigidbody;
  Vec3 Initpos;

  static void describe(Reflection<Bounceobj>& r);
  void Startnow();
  void Resetpos();

 private:
  void on_start() override;
};

/// A named list of points for a `Moveinpath`.
class TweenPath final : public Behaviour {
 public:
  std::string name;
  std::vector<Vec3> points;

  static void describe(Reflection<TweenPath>& r);
};

/// Lifts itself and travels to `Pointmove`, or else follows the path named `Pathstring`.
class Moveinpath final : public RearmingMover {
 public:
  float Timetofinish = 3;
  Ref<Object> Pointmove;
  float Heightvalue = 2;
  /// Only its length counts: that many carries can be set off.
  std::vector<Vec3> Movepos;
  bool Ismove = false;
  std::string Pathstring;
  int Count = 0;

  static void describe(Reflection<Moveinpath>& r);
  void Startnow() { Ismove ? carry() : follow_path(); }
  void Resettrigger() { rearm(); }

 private:
  void on_start() override { find_trigger_in(object().parent()); }
  void carry();
  void follow_path();
};

/// Once started, pushes itself forwards for as long as it touches "Constant (4)".
class Movefwd final : public Behaviour {
 public:
  Ref<Body2D> Rigidobj;
  float Speedmove = 5, Maxspeed = 5;
  bool Isstart = false;

  static void describe(Reflection<Movefwd>& r);
  void Startnow() { Isstart = true; }

 private:
  void on_start() override { Rigidobj = object().get<Body2D>(); }
  void on_collision_stay(const Collision2D& collision) override;
};

/// Turns one local angle to `Anglevalue`; with `MoveX` it also slides to the world x `Xamout`.
class Rotatobjectto final : public Behaviour {
 public:
  float Timetofinish = 3, delayvalue = 0, Xamout = 0, Anglevalue = 0;
  Axis Axisname = Axis::z;
  bool MoveX = false;

  static void describe(Reflection<Rotatobjectto>& r);
  void Startnow();
};

/// Slides one local coordinate to `Valuetomove`.
class Simplemove final : public Behaviour {
 public:
  Axis Axisname = Axis::x;
  float timetofinish = 1, Valuetomove = 0, delayvalue = 0;

  static void describe(Reflection<Simplemove>& r);
  void Startnow();
};

}  // namespace game
