#pragma once

#include <memory>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics3d/body_3d.hpp"

namespace engine {

class Mesh;

/// How often the 3D solver goes over the constraints in a step.
inline constexpr int solver_iterations_3d = 6;

namespace world3d {
struct Attachment;
}

class Collider3D : public Listed<Collider3D, Collider> {
 public:
  Vec3 offset;
  /// Resists rolling, as a tyre does: about the share of its weight that holds back a wheel.
  float rolling = 0;

  Collider3D();
  ~Collider3D() override;
  static void describe(Reflection<Collider3D>& r);

  Body3D* body() const;

  // For the 3D world.
  /// With a shape that fits the object's present scale.
  world3d::Attachment& shaped();
  void attach();
  void detach();
  /// Keeps up with its object, when that has moved against its body or changed its scale.
  void track_placement();

 protected:
  virtual void make_shape(world3d::Attachment& attachment, Vec3 scale) const = 0;

 private:
  void on_enable() override;
  void on_disable() override { detach(); }
  void on_reparented() override;

  std::unique_ptr<world3d::Attachment> attachment_;
};

class BoxCollider3D final : public Collider3D {
 public:
  Vec3 size{1};

  static void describe(Reflection<BoxCollider3D>& r);

 private:
  void make_shape(world3d::Attachment& attachment, Vec3 scale) const override;
};

class SphereCollider3D final : public Collider3D {
 public:
  float radius = 0.5f;

  static void describe(Reflection<SphereCollider3D>& r);

 private:
  void make_shape(world3d::Attachment& attachment, Vec3 scale) const override;
};

class CapsuleCollider3D final : public Collider3D {
 public:
  float radius = 0.5f;
  float length = 2;  ///< from tip to tip
  Axis axis = Axis::y;

  static void describe(Reflection<CapsuleCollider3D>& r);

 private:
  void make_shape(world3d::Attachment& attachment, Vec3 scale) const override;
};

/// The triangles of `mesh`, or else of its object's renderer. Two concave meshes pass through each other, so a
/// dynamic body wants `convex`, which wraps the mesh in its hull.
class MeshCollider3D final : public Collider3D {
 public:
  Asset<Mesh> mesh;
  bool convex = false;

  static void describe(Reflection<MeshCollider3D>& r);

 private:
  void make_shape(world3d::Attachment& attachment, Vec3 scale) const override;
};

using RayHit3D = RayHit<Collider3D>;

/// The nearest collider along the ray, as its object stands now. It hits triggers, but not a collider it starts in, nor
/// one of the `ignored` body.
RayHit3D raycast_3d(const Ray& ray, float length = 1000, physics::LayerMask layers = physics::default_ray_layers,
                    const Body3D* ignored = nullptr);

}  // namespace engine
