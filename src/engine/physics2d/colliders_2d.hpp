#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics2d/body_2d.hpp"

namespace engine {

namespace world2d {
struct Attachment;
}

class Collider2D : public Listed<Collider2D, Collider> {
 public:
  Vec2 offset;

  Collider2D();
  ~Collider2D() override;
  static void describe(Reflection<Collider2D>& r);

  Body2D* body() const;
  bool contains(Vec2 world_point) const;

  // For the 2D world.
  world2d::Attachment& attachment() const { return *attachment_; }
  void attach();
  void detach();
  void reshape_for_body();
  /// Keeps up with its object, when that has moved against its body or changed its scale.
  void track_placement();

 protected:
  /// In the object's space, before the offset.
  struct Shape {
    enum class Kind { circle, outline, line } kind;
    std::vector<Vec2> points;
    float radius = 0;
  };
  virtual Shape shape() const = 0;

 private:
  void on_enable() override;
  void on_disable() override { detach(); }
  void on_reparented() override;
  void build_fixtures();

  std::unique_ptr<world2d::Attachment> attachment_;
};

class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0.5f;

  static void describe(Reflection<CircleCollider2D>& r);

 private:
  Shape shape() const override { return {Shape::Kind::circle, {Vec2{0}}, radius}; }
};

class BoxCollider2D final : public Collider2D {
 public:
  Vec2 size{1};

  static void describe(Reflection<BoxCollider2D>& r);

 private:
  Shape shape() const override;
};

/// A filled outline, convex or not. Unless it is on a dynamic body, wheels roll across its corners without catching.
class PolygonCollider2D final : public Collider2D {
 public:
  std::vector<Vec2> points;

  static void describe(Reflection<PolygonCollider2D>& r);

 private:
  Shape shape() const override { return {Shape::Kind::outline, points}; }
};

/// A line with no inside, solid from both sides.
class EdgeCollider2D final : public Collider2D {
 public:
  std::vector<Vec2> points;

  static void describe(Reflection<EdgeCollider2D>& r);

 private:
  Shape shape() const override { return {Shape::Kind::line, points}; }
};

using RayHit2D = RayHit<Collider2D>;

/// The nearest collider along the ray. It hits triggers, and a collider that it starts inside at distance 0.
RayHit2D raycast_2d(Vec2 origin, Vec2 direction, float length, physics::LayerMask layers = physics::default_ray_layers);
/// The nearest solid surface that the ray meets from outside.
RayHit2D raycast_solid_2d(Vec2 origin, Vec2 direction, float length, physics::LayerMask layers);
/// The colliders, triggers too, that hold the point.
std::vector<Collider2D*> colliders_at(Vec2 point, physics::LayerMask layers = physics::default_ray_layers);

}  // namespace engine
