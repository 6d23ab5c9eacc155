#pragma once

#include "game/prelude.hpp"

// The cameras of the legacy levels.
namespace game {

/// Flies over the level before the ride, then hands the view to the main camera. "Skip" ends the flight.
class Introcam final : public Behaviour {
 public:
  /// Once set, every later intro of the run is skipped.
  static inline bool isskiped = false;

  std::vector<Ref<Object>> waypoints;  ///< the flight goes toward the first one first
  float waypointRadius = 1;
  bool loop = false;
  float speed = 2;  ///< world units a second
  Ref<Object> _transform;
  int targetwaypoint = 0;

  static void describe(Reflection<Introcam>& r);
  void Createplayer();
  void clickcontrol(Vec2 pos);

 private:
  void on_create() override;
  void on_frame() override;
  /// The main camera on, the controls shown.
  static void hand_over();
};

/// A chase camera that eases toward a point beside its target and looks at it.
class camera final : public Behaviour {
 public:
  float smooth = 3;
  Ref<Object> player;
  Vec3 relCameraPos;  ///< from the target
  Vec3 newPos;
  bool camview = false;  ///< a wheel is in the air
  Vec3 relcampos{1327, 23, 75};
  Vec3 notInAirPos{1304, 23, 30};

  static void describe(Reflection<camera>& r);
  void SmoothLookAt();
  bool ViewingPosCheck(Vec3 checkPos);

 private:
  void on_physics_step() override;
  void on_gui() override;
};

/// Circles behind a proxy of the player at a set distance and height. P and O turn it.
class camfollow final : public Behaviour {
 public:
  static inline float height = 3;
  static inline float angle = 180;  ///< degrees

  Ref<Object> Player1;
  float distance = 6;
  float heightDamping = 2;
  float rotationDamping = 3;

  static void describe(Reflection<camfollow>& r);
  void Cam();

 private:
  void on_create() override;
  void on_frame() override;
};

class came final : public Behaviour {
  void on_trigger_enter_3d(Collider3D& other) override;
};

class camControlKran final : public Behaviour {
 public:
  float dragSpeed = 2;

  static void describe(Reflection<camControlKran>& r) { r.field("dragSpeed", &camControlKran::dragSpeed); }
};

}  // namespace game
