#pragma once

#include "game/prelude.hpp"

namespace game {

/// The bikes keep to the plane z = 0, and the track reaches this far to each side of it.
inline constexpr float track_half_width = 2.5f;

/// How zones and track pieces tell the bikes' colliders apart.
namespace bike_parts {
inline constexpr std::string_view front_wheel = "coll_front_wheel";
inline constexpr std::string_view rear_wheel = "coll_rear_wheel";
inline constexpr std::string_view body = "BikeCollisionBody";
inline constexpr std::string_view opponent_tag = "Opponent";

inline bool is_wheel(const Collider& collider) {
  return collider.name() == front_wheel || collider.name() == rear_wheel;
}
}  // namespace bike_parts

/// The physics that the player's bike and the opponent's share. They differ in who works the controls, and in how
/// they crash.
class Motorbike : public Behaviour {
 public:
  static constexpr int normal_force = 1500;
  static constexpr float top_speed = 17;
  /// Throttle and lean move by this much in each physics step that a control is held.
  static constexpr float control_ramp = 0.1f;
  /// Degrees a second at full lean.
  static constexpr float lean_spin = 80;

  /// The values of `holded`.
  static constexpr int riding = 0, thrown = 1, failed = 2;

  Ref<Body2D> body, frontwheel, backwheel;
  Ref<WheelJoint2D> frontwheeljoint, backwheeljoint;
  Ref<Object> FSuspension, BWheelRod, COM;
  float _horizontal = 0;  ///< lean, -1..1; positive is forward
  float _vertical = 0;    ///< throttle, -1..1
  Vec2 BikeDirection{1, 0};
  float angvel = 0;
  Ref<Object> AnChar, PhChar, bike3d_col;
  float wheelradius = 0;
  int movingforce = normal_force;
  int holded = riding;
  RayHit2D rayHit_front, rayHit_back;
  Ref<Object> Hipp, rightLeg, leftleg, righthand, lefthand;
  Ref<Object> BikeParent;
  bool Isbooster = false;
  float BoostSpeed = 1500;
  Ref<Renderer> anim_helmet, ragdoll_helmet, anim_jacket, ragdoll_jacket, anim_pant, ragdoll_pant;

  static void describe(Reflection<Motorbike>& r);

  /// What it can ride on, which leaves out bikes and wrecks.
  physics::LayerMask ground_layers() const { return physics::layers_met_by(object().layer()); }

  void ApplyTorqueBike(int force);
  void SetBoosterForce();
  /// A bounce pad's throw. The pad runs it.
  Routine Addangularforce();
  void AddExtraForce(int totalforce, float delay);
  /// Hands the bike over to its 3D wreck. Nothing happens in a race.
  virtual void ConvertBodyTo3D();
  virtual void ClearBikeSet() = 0;

  void SetHelmetTexture(const Asset<Picture>& txtr);
  void SetCharJacketTexture(const Asset<Picture>& txtr);
  void SetCharPantTexture(const Asset<Picture>& txtr);

 protected:
  void on_start() override;
  void on_physics_step() override;

  /// Sets `_vertical` and `_horizontal` for this step.
  virtual void read_controls() = 0;
  /// Runs once the wheels have been probed.
  virtual void test_ground() {}
  /// Neither the lean nor the bike's angle asks for a pose.
  virtual void keep_pose() {}

  static void ramp(float& control, float direction);
  void destroy_riders_and_wreck();

 private:
  void pose_rider();
  void react_to_throttle();
  RayHit2D probe_under(const Body2D& wheel) const;
  void drive_and_spin();
  void place_suspension();
  Routine boost();
  void ResetForce() { movingforce = normal_force; }
};

}  // namespace game
