#pragma once

#include "game/prelude.hpp"

namespace game {

class GameFinish;

/// Drives the monster truck: the gas and brake pedals or the up and down keys work its wheels, the left and right keys
/// work the spin buttons, the engine burns the fuel gauge down and cans fill it again. A truck left on its roof, or one
/// that falls off the track, fails the level; one that reaches the finish stops on the run-off.
class TruckDrive final : public Behaviour {
 public:
  Ref<Body3D> body;
  std::vector<Ref<WheelCollider3D>> wheels;
  std::vector<Ref<Object>> wheel_looks;  ///< one for each wheel
  Ref<Button> gas, brake;
  Ref<Image> fuel;
  Ref<GameFinish> finish;
  Ref<AudioSource> engine;
  float motor_torque = 1100;  ///< for each wheel
  float brake_torque = 2600;  ///< for each wheel
  float top_speed = 14;       ///< units a second
  float reverse_speed = 4;
  float full_burn = 0.032f;  ///< of a full tank a second, at full throttle
  float idle_burn = 0.004f;
  float refill = 0.45f;  ///< of a full tank, from one can
  float overturned_time = 2.5f;

  static void describe(Reflection<TruckDrive>& r);

  /// Along the road, in units a second.
  float speed() const;
  bool is_on_ground() const;
  bool is_stopped() const { return stopped_; }
  /// Whether the player has worked the gas or the brake since the ride began.
  bool has_been_driven() const { return driven_; }

 private:
  void on_start() override;
  void on_frame() override;
  void on_physics_step() override;
  void on_trigger_enter_3d(Collider3D& other) override;
  void spin_keys() const;
  void turn_wheels(float dt);
  bool is_over() const;
  /// Whether a wheel stands on the floor under the track.
  bool has_fallen() const;

  float upside_down_for_ = 0;
  bool stopped_ = false;
  bool driven_ = false;
  std::vector<float> wheel_angles_;
  std::vector<Vec3> wheel_rests_;
};

/// Follows the level's truck from the side, a little ahead of it; its button steps through its views.
class TruckCamera final : public Behaviour {
 public:
  std::vector<Vec3> views{{3, 2.6f, -21}, {5, 4.5f, -32}};
  float smooth = 4;
  float lead = 0.6f;  ///< seconds of the truck's speed that it looks ahead, so that a landing is in view at take-off

  static void describe(Reflection<TruckCamera>& r);
  void next_view() { view_ = (view_ + 1) % std::max(count_of(views), 1); }

 private:
  void on_late_frame() override;
  Vec3 aim(const Object& target) const;

  int view_ = 0;
  bool is_placed_ = false;
};

}  // namespace game
