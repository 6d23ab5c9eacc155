#pragma once

#include <memory>

#include "engine/physics/body.hpp"

namespace engine {

namespace world2d {
struct Actor;
}

/// A rigid body in the xy plane. Its object keeps its z. Forces last for the next physics step.
class Body2D final : public Body {
 public:
  Body2D();
  ~Body2D() override;
  static void describe(Reflection<Body2D>& r);

  /// As the simulation has it, not interpolated.
  Vec2 position() const;
  Vec2 velocity() const;
  /// A kinematic body given a velocity moves its object.
  void set_velocity(Vec2 velocity);
  /// Degrees a second, anticlockwise.
  float spin() const;
  void set_spin(float degrees_per_second);

  void add_force(Vec2 force);
  void add_force_at(Vec2 force, Vec2 world_point);
  void add_torque(float torque);

  /// In the body's own space; without it, the middle of its solid colliders.
  void set_centre_of_mass(Vec2 local_point);

  bool is_in_world() const { return actor_ != nullptr; }
  /// For the 2D world.
  world2d::Actor* actor() const { return actor_.get(); }
  void apply_settings() override;
  void before_step(float share);
  void after_step();

 private:
  void on_enable() override;
  void on_disable() override;
  void put_at(const Pose& pose) override;
  void apply_kind() override;
  bool is_simulated() const { return actor_ && !is_kinematic(); }

  std::optional<Vec2> centre_of_mass_;
  std::optional<float> inertia_;
  float gravity_scale_ = 1;
  bool fixed_rotation_ = false;
  bool is_fast_ = false;
  /// What was asked for while the simulation does not hold the velocity.
  Vec2 given_velocity_;
  float given_spin_ = 0;
  /// Its rotation apart from the turn about z.
  Quat tilt_;
  std::unique_ptr<world2d::Actor> actor_;
};

}  // namespace engine
