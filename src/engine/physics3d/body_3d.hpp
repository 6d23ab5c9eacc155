#pragma once

#include <memory>

#include "engine/physics/body.hpp"

namespace engine {

namespace world3d {
struct Actor;
}

enum class Push {
  force,     ///< lasts for the next physics step
  impulse,   ///< acts at once
  velocity,  ///< acts at once, whatever the mass
};

/// A rigid body in space. It meets other bodies by the layer of its own object.
class Body3D final : public Body {
 public:
  Body3D();
  ~Body3D() override;
  static void describe(Reflection<Body3D>& r);

  Vec3 velocity() const;
  void set_velocity(Vec3 velocity);
  /// Radians a second.
  Vec3 spin() const;
  void set_spin(Vec3 radians_per_second);

  void add_force(Vec3 force, Space space = Space::world, Push push = Push::force);
  void add_force_at(Vec3 force, Vec3 world_point, Push push = Push::force);
  void add_torque(Vec3 torque, Space space = Space::world, Push push = Push::force);
  /// Pushes away from `centre`, fading to nothing at `radius`. `lift` makes it seem to come from that far below.
  void add_explosion_force(float force, Vec3 centre, float radius, float lift = 0, Push push = Push::force);

  bool uses_gravity() const { return uses_gravity_; }
  void set_uses_gravity(bool uses);
  /// World axes along which it cannot move, and about which it cannot turn.
  void set_frozen(std::vector<Axis> position, std::vector<Axis> rotation);
  void set_centre_of_mass(Vec3 local_point);
  void set_max_spin(float radians_per_second) { max_spin_ = radians_per_second; }
  void sleep();
  void wake();
  bool is_asleep() const;

  bool is_in_world() const { return actor_ != nullptr; }
  // For the 3D world.
  world3d::Actor* actor() const { return actor_.get(); }
  const std::optional<Vec3>& centre_of_mass() const { return centre_of_mass_; }
  void apply_settings() override;
  void after_step();

 private:
  void on_enable() override;
  void on_disable() override;
  void put_at(const Pose& pose) override;
  void apply_kind() override;
  bool is_simulated() const { return actor_ && !is_kinematic(); }

  bool uses_gravity_ = true;
  std::vector<Axis> frozen_position_, frozen_rotation_;
  std::optional<Vec3> centre_of_mass_;
  float max_spin_ = 7;
  std::unique_ptr<world3d::Actor> actor_;
};

}  // namespace engine
