#pragma once

#include "game/prelude.hpp"

namespace game {

// Trigger volumes that assemble the track ahead when the front wheel passes into them: curves, a block and a row of
// platforms fly to fixed places of their level.

/// Takes away "Rotatbase" and brings `rotatingcurve` into line.
class Animation final : public Behaviour {
 public:
  Ref<Object> rotatingcurve;

  static void describe(Reflection<Animation>& r) { r.field("rotatingcurve", &Animation::rotatingcurve); }

 private:
  void on_trigger_enter_3d(Collider3D& other) override;
};

class Animation2 final : public Behaviour {
 public:
  Ref<Object> curveleft2, curverot;

  static void describe(Reflection<Animation2>& r);

 private:
  void on_trigger_enter_3d(Collider3D& other) override;
};

/// Finds "curveRight2" and "curveRot" by name when it fires.
class Animation3 final : public Behaviour {
 public:
  static void describe(Reflection<Animation3>&) {}

 private:
  void on_trigger_enter_3d(Collider3D& other) override;
};

class Animation4 final : public Behaviour {
 public:
  Ref<Object> cubemove;

  static void describe(Reflection<Animation4>& r) { r.field("cubemove", &Animation4::cubemove); }

 private:
  void on_trigger_enter_3d(Collider3D& other) override;
};

/// Lays a row of platforms, one after another.
class Animation5 final : public Behaviour {
 public:
  Ref<Object> platform2, platform3, platform4, platform5;

  static void describe(Reflection<Animation5>& r);

 private:
  void on_trigger_enter_3d(Collider3D& other) override;
};

}  // namespace game
