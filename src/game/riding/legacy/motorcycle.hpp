#pragma once

#include "game/prelude.hpp"

namespace game {

/// The layers of the older bike's scenes.
namespace legacy_layers {
inline constexpr int motorcycle = 8;      ///< the bike's body, forks and wheels, which pass through each other
inline constexpr int ragdoll = 12;        ///< the rider, who meets his bike only once he has crashed
inline constexpr int rider_trigger = 13;  ///< the rider's body, for which any touch but a few is a crash
inline constexpr int zones = 14;          ///< the triggers of pieces and zones, which meet the bike alone
}  // namespace legacy_layers

/// How pieces tell the older bike's parts apart.
namespace legacy_parts {
inline constexpr std::string_view front_wheel = "front wheel", rear_wheel = "rear wheel";
inline constexpr std::string_view front_tag = "Frontwheel", rear_tag = "Rearwheel", body_tag = "Player";
}  // namespace legacy_parts

/// The older bike: a body, two forks and two wheels, each a rigid body of its own, with a rider hung on by his hands
/// and feet. Four screen buttons work it. Its class-level state is what the level, its end screens and the bike's
/// triggers read.
class Motorcycle_Controller final : public Behaviour {
 public:
  /// Raised by the bike's triggers; the crash step turns it into a fall.
  static inline bool crash = false;
  static inline bool crashed = false;
  /// Input, flips and drive happen only while it is set.
  static inline bool isControllable = true;
  /// The flip score of the ride.
  static inline int score = 0;
  /// The rear wheel's ray found "Ground" in the last physics step.
  static inline bool onGround = false;

  Ref<ScreenTexture> throttleTexture, brakeTexture, leftTexture, rightTexture;
  bool stuntmode = false;  ///< leaves out the hips' pushes in the air under throttle and when leaning forward
  bool is2D = false;
  Ref<Body3D> body;
  Ref<Object> frontFork, frontWheel, rearFork, rearWheel;
  float speed = 160;  ///< the rear wheel's top spin, radians a second
  int frontTireSpeed = 160;
  Ref<Object> hips, leftHand, rightHand, leftFoot, rightFoot;
  Ref<Particles> dirt;
  RayHit3D hit;
  bool inAir = false;
  bool flip = false;
  bool accelerate = false, brake = false, left = false, right = false;
  float ongroundRotationSpeed = 1.1f;
  float righttiltvalue = -4.5f;
  float valuee = 1;

  static void describe(Reflection<Motorcycle_Controller>& r);

  /// What the bike's ground rays see: neither the bike, its rider nor the zones.
  static physics::LayerMask ground_layers();

  void Lookcam();
  void Reloadlevel() { start(wait_before_reload()); }

 private:
  void on_start() override;
  void on_frame() override;
  void on_physics_step() override;

  void read_buttons();
  void score_flips();
  void play_flip_effect() const;
  void fall_off();
  void drive(float dt);
  void lean_back(Vec3 velocity);
  void lean_forward(Vec3 velocity);
  void probe_ground();
  Body3D& part(const Ref<Object>& object) const { return object->require<Body3D>(); }
  void change_velocity(Vec3 change);
  /// Sets the bike's spin about z.
  void turn_at(float radians_per_second);
  /// Frees or stops a wheel's spin, keeping it in the bike's plane.
  void set_spin_locked(const Ref<Object>& wheel, bool locked);
  Vec3 down() const { return -body->object().up(); }
  Routine wait_before_reload();

  std::array<bool, 2> spin_locked_{};  ///< front, rear
  std::vector<Ref<Body3D>> parts_;     ///< of the bike and the rider
};

/// The older bike's engine: the note of its audio source follows the speed and the throttle, and dies with a crash.
class EngineNote final : public Behaviour {
 public:
  Ref<Motorcycle_Controller> bike;
  float top_speed = 20;

  static void describe(Reflection<EngineNote>& r);

 private:
  void on_frame() override;

  float pitch_ = 1;
};

/// Keeps a wheel's mesh on the ray-cast wheel it belongs to, and tells whether that wheel is off the ground.
class wheelalignment final : public Behaviour {
 public:
  /// The last wheel to be updated in a frame decides.
  static inline bool isair = false;

  Ref<WheelCollider3D> corresponding;
  float rotationvalue = 0;  ///< degrees
  RayHit3D ishit;

  static void describe(Reflection<wheelalignment>& r);

 private:
  void on_frame() override;
};

}  // namespace game
