#pragma once

#include "game/prelude.hpp"

namespace game {

// Pieces of the older 3D levels that drop, blow apart, collapse or throw the bike, with the 3D physics.

/// Drops the direct children of `objtoFall` as bodies, each with a spin and a push, 0.4 s after a wheel touches it.
class fallingObjectTrigger final : public Behaviour {
 public:
  float randomForce = 0;  ///< the downward push last drawn
  Ref<Object> objtoFall;
  Vec3 forceVals;  ///< x and z push each piece sideways

  static void describe(Reflection<fallingObjectTrigger>& r);
  void start_fall() { start(delaytoFall()); }

 private:
  void on_collision_enter_3d(const Collision3D& collision) override;
  Routine delaytoFall();
};

/// Blows the direct children of `blastobj` apart a second after the front wheel passes in, or Space is pressed.
class enablerigids final : public Behaviour {
 public:
  Ref<Object> blastobj;
  Asset<Template> blasteffect;

  static void describe(Reflection<enablerigids>& r);

 private:
  void on_trigger_enter_3d(Collider3D& other) override;
  void on_frame() override;
  Routine blast();
};

/// A held span that falls a moment after the rear wheel leaves it, and stands again 6.4 s after that exit.
class Bridge final : public Behaviour {
 public:
  Vec3 startpos;
  Quat startrot;
  Vec3 effectpos;
  Ref<Object> effect;  ///< only marks where the blast goes off
  Asset<Template> Blast;

  static void describe(Reflection<Bridge>& r);

 private:
  void on_start() override;
  void on_collision_exit_3d(const Collision3D& collision) override;
  Routine collapse();
};

/// Pushes whatever last ran into it upwards, every frame for 3 s.
class Bikejump final : public Behaviour {
 public:
  Ref<Object> obj;
  bool isjump = false;

  static void describe(Reflection<Bikejump>& r);

 private:
  void on_collision_enter_3d(const Collision3D& collision) override;
  void on_frame() override;
  Routine push_for_a_while();
};

/// Springs up once at the first collision, and throws the bike's body at every contact.
class springPush final : public Behaviour {
 public:
  bool colOnce = true;  ///< the spring has still to rise
  /// Unset, it is the body of the bike in the level, tagged "Player", so that a piece made once serves every level.
  Ref<Body3D> bikeBody;
  float force = 0, Delay = 0, totalTime = 0;

  static void describe(Reflection<springPush>& r);

 private:
  void on_start() override;
  void on_collision_enter_3d(const Collision3D& collision) override;
  void on_trigger_enter_3d(Collider3D& other) override;
};

/// Sets `effect` off at each of its children, `Timet` s after any collision.
class Particlecreator final : public Behaviour {
 public:
  Asset<Template> effect;
  float Timet = 0, Destroytime = 0;

  static void describe(Reflection<Particlecreator>& r);

 private:
  void on_collision_enter_3d(const Collision3D&) override { start(go_off()); }
  Routine go_off();
};

/// Goes back to where it started when it falls into a zone named "Reset".
class Resetpos final : public Behaviour {
 public:
  Vec3 Startpos;
  Quat Startrot;

  static void describe(Reflection<Resetpos>&) {}

 private:
  void on_start() override;
  void on_trigger_enter_3d(Collider3D& other) override;
};

}  // namespace game
