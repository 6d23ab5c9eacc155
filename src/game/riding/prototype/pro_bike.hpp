#pragma once

#include "game/prelude.hpp"

namespace game {

class SmoothFollowCs;

/// The test bike of "BikeTestingScene": a body on two ray-cast wheels, an engine whose revs come from the rear wheel
/// and the gears, air drag that grows with the speed, and four touch zones that a camera of their own sees.
///
/// It faces along its z axis, so its object is turned a quarter about y to ride along the track; its wheels, swing
/// arm and fork legs turn about their x axes, which then run across the track.
class Pro_Bike final : public Behaviour {
 public:
  Ref<WheelCollider3D> coll_frontWheel, coll_rearWheel;
  Ref<Object> meshFrontWheel, meshRearWheel;
  bool isFrontWheelInAir = true;
  float tmpMassShift = 0;  ///< z of the centre-of-mass marker while driving
  bool crashed = false;
  Ref<Object> CoM;
  float normalCoM = 0;  ///< y of the centre-of-mass marker
  Ref<Object> rearPendulumn, suspensionFront_down;
  float normalFrontSuspSpring = 0, normalRearSuspSpring = 0;
  bool forgeBlocked = true;
  float bikeSpeed = 0;        ///< km/h, to a tenth
  float frontBrakePower = 0;  ///< brake torque at which the front wheel skids, once the start has scaled it
  float airRes = 1;
  float MaxEngineRPM = 9000, EngineRedline = 9500, MinEngineRPM = 3000;
  float EngineRPM = 0;
  /// Lowest gear first.
  std::vector<float> GearRatio;
  int CurrentGear = 0;
  Ref<Body3D> thisRigidBody;
  Ref<Renderer> MFWheelRenderer, MRWheelRenderer;
  Ref<SmoothFollowCs> smoothFollowRef;
  Ref<Body3D> CharBody;
  float bodyforce = 0;
  float _horizontal = 0;  ///< lean, -1..1: forward is positive
  float _vertical = 0;    ///< drive, -1..1: below 0 it brakes and then reverses
  Ref<Camera> UICamera;
  Quat rearPendRotation;
  Vec3 temPos;
  RayHit3D hit;
  /// Set by the button operations; the bike itself reads the touch zones.
  float touchVal = 0, AccelateTouch = 0;

  static void describe(Reflection<Pro_Bike>& r);

  /// Takes the gear that brings the revs back between the low and the high mark.
  void ShiftGears();
  /// Puts the wheel's mesh where its ray meets the ground, and spins it.
  void ApplyLocalPositionToVisuals(WheelCollider3D& collider);
  /// Rights the bike where it is, at rest.
  void ResetBike();
  /// Starts the scene again, leaving the editor's test ride first when there is one.
  void ResetScene();
  void RightRotate(float f) { touchVal = std::clamp(f, -1.f, 1.f); }
  void Accelerate(float val) { AccelateTouch = std::clamp(val, 0.f, 1.f); }
  void BrakeIt(float /*val*/) { AccelateTouch = -1; }
  void RearSuspensionRestoration();
  void FrontSuspensionRestoration(int sprWeakness);

  /// Speed in km/h to a tenth, halves going to the even tenth.
  static float to_tenths(float kmh);

 private:
  void on_create() override;
  void on_start() override;
  void on_physics_step() override;

  /// Swings the rear arm and slides the fork's lower legs after the wheels' meshes.
  void follow_suspension();
  void read_touches();
  void drive();
  void show_drive(Colour rear);
  Vec3 forward() const { return object().forward(); }
};

}  // namespace game
