#pragma once

#include "engine/scene/active_list.hpp"
#include "engine/scene/reflection.hpp"

namespace engine {

/// What 2D and 3D bodies share: their tie to the transform tree.
///
/// A dynamic body drives its object, which shows the true pose during a physics step and one between the last two
/// steps otherwise. When something else moves the object, or a parent of it, the body is moved too. A kinematic body
/// follows its object, with the matching velocity, and keeps that velocity when it turns dynamic.
class Body : public Listed<Body, Component> {
 public:
  static void describe(Reflection<Body>& r);

  bool is_kinematic() const { return kinematic_; }
  /// Becoming kinematic zeroes the velocity.
  void set_kinematic(bool kinematic);
  float mass() const { return mass_; }
  void set_mass(float mass);
  /// How fast speed dies away, per second.
  void set_drag(float drag);
  void set_angular_drag(float drag);

  // For the physics step.
  static void take_all_moves();
  static void show_all(float share);

 protected:
  void join_frame() override;
  void on_reparented() override;

  /// Records where a step has left a dynamic body.
  void arrive(const Pose& pose);
  const Pose& true_pose() const { return current_; }
  /// Moves the simulated body, keeping its velocity.
  virtual void put_at(const Pose& pose) = 0;
  virtual void apply_kind() = 0;
  /// Hands mass, drag and the like to the simulation.
  virtual void apply_settings() = 0;

  float mass_ = 1;
  float drag_ = 0;
  float angular_drag_ = 0.05f;

 private:
  void start_from_object();
  void take_moves();

  bool kinematic_ = false;
  Pose previous_, current_, shown_;
  uint32_t shown_version_ = 0;
  int depth_ = 0;
};

/// The running body of that kind on `object` or the nearest above it.
template <class Kind>
Kind* body_carrying(const Object& object) {
  for (const Object* at = &object; at; at = at->parent()) {
    if (Kind* body = at->get<Kind>(); body && body->is_in_world()) return body;
  }
  return nullptr;
}

/// From an object's own space into the unscaled space of `frame`, which is it or lies above it. Made of local
/// transforms, so it does not tremble far from the origin.
Mat4 matrix_within(const Object& object, const Object& frame);
bool nearly_equal(const Mat4& a, const Mat4& b);

}  // namespace engine
