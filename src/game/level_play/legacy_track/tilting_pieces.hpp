#pragma once

#include "game/prelude.hpp"

namespace game {

// Sections of the older 3D levels that turn or slide when the bike reaches them. Targets are absolute: an Euler angle
// or a coordinate, named by an axis text.

/// Tips `Objecttorotate` over when the front wheel passes into it, or also runs into it with `Iscollision`.
class Rotateto final : public Behaviour {
 public:
  Ref<Object> Objecttorotate;
  float Rotatevalue = 0;
  std::string Rotateaxis;
  bool Iscollision = false;
  float Timetofall = 0.5f;
  std::string Easetyping = "easeInOutQuad";

  static void describe(Reflection<Rotateto>& r);

 private:
  void on_trigger_enter_3d(Collider3D& other) override;
  void on_collision_enter_3d(const Collision3D& collision) override;
  void tip() const;
};

/// Drops `Fallobj` over with a bounce and turns `Gear` with it, each time the front wheel runs into it.
class Falloncollision final : public Behaviour {
 public:
  Ref<Object> Fallobj, Gear;
  std::string Axis;
  float Value = 0;
  float timetofinish = 2;

  static void describe(Reflection<Falloncollision>& r);

 private:
  void on_collision_enter_3d(const Collision3D& collision) override;
};

/// Turns a group over while `Rotaterparent` is held, and lets that body go. An object named "Flashend" ends it:
/// the body is held again, the circle part under `Group1` flies off on its own and `Group2` is hidden.
class Grouprotater final : public Behaviour {
 public:
  Ref<Object> Rotateobject;
  Ref<Body3D> Rotaterparent;
  std::string Axis;
  float Timetofinish = 0, Rotvalue = 0;
  Ref<Object> Group1, Group2;
  Ref<Collider3D> Diablecollidergrp;
  Ref<Object> childcircle;

  static void describe(Reflection<Grouprotater>& r);

 private:
  void on_start() override;
  void on_trigger_enter_3d(Collider3D& other) override;
};

/// Tilts sections while the rear wheel is on them, and puts them straight back, all to one rotation, 10 s after
/// each time the wheel leaves.
class RearWheelTilt : public Behaviour {
 public:
  std::string axisname;
  float rotationvalue = 0, tweentime = 0;
  Quat startrot;  ///< that of the last section, at the start

  template <class T>
  static void describe_tilt(Reflection<T>& r) {
    r.field("axisname", &T::axisname).field("rotationvalue", &T::rotationvalue).field("tweentime", &T::tweentime);
  }

 protected:
  virtual std::vector<Ref<Object>> sections() const = 0;

 private:
  void on_start() override;
  void on_collision_enter_3d(const Collision3D& collision) override;
  void on_collision_exit_3d(const Collision3D& collision) override;
  Routine straighten();
};

/// Tilts itself.
class Rotatethistrack final : public RearWheelTilt {
 public:
  static void describe(Reflection<Rotatethistrack>& r) { describe_tilt(r); }

 private:
  std::vector<Ref<Object>> sections() const override { return {Ref{object()}}; }
};

/// Tilts every direct child of `parent`.
class Rotatetrack final : public RearWheelTilt {
 public:
  Ref<Object> parent;

  static void describe(Reflection<Rotatetrack>& r);

 private:
  std::vector<Ref<Object>> sections() const override;
};

/// Slides `Moveobj` when a wheel passes into it.
class Moveto final : public Behaviour {
 public:
  Ref<Object> Moveobj;
  std::string Moveaxis;
  float Timetofinish = 0, Movevalue = 0;

  static void describe(Reflection<Moveto>& r);

 private:
  void on_trigger_enter_3d(Collider3D& other) override;
};

/// At any collision, slides `objectToMove` along "x", "y" or "z" (written just so) to where `refObject` is then.
class TrackFill2 final : public Behaviour {
 public:
  std::string axisToMove;
  Ref<Object> objectToMove, refObject;
  float timeTravel = 1;

  static void describe(Reflection<TrackFill2>& r);

 private:
  void on_collision_enter_3d(const Collision3D& collision) override;
};

}  // namespace game
