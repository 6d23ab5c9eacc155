/*
 * Gives scene colliders their Bullet shapes and ties them to actors, and casts rays against them.
 * attach() finds the body that carries the collider and joins its actor, or makes an actor of its
 * own; track_placement() later asks for a rebuild when the collider has shifted on that actor.
 * shaped() makes the shape on demand through make_shape() of the concrete class. Rays use the same
 * shapes but take poses straight from the scene objects, without asking the Bullet world.
 */
#include "engine/physics3d/colliders_3d.hpp"

#include "engine/core/log.hpp"
#include "engine/physics3d/actor.hpp"
#include "engine/render/renderers.hpp"

namespace engine {

using namespace world3d;

namespace {

/// Bullet's default rounding of corners is too coarse for a rider's limbs.
constexpr float margin = 0.01f;

// Signs are dropped because a mirrored scale is negative: (1, -3, 2) gives 3.
float largest(Vec3 scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

}  // namespace

static const Register<BoxCollider3D, SphereCollider3D, CapsuleCollider3D, MeshCollider3D> registered;

Collider3D::Collider3D() : attachment_(std::make_unique<Attachment>()) {}
Collider3D::~Collider3D() = default;

void Collider3D::describe(Reflection<Collider3D>& r) {
  r.base<Collider>().field("offset", &Collider3D::offset).field("rolling", &Collider3D::rolling);
}

Body3D* Collider3D::body() const { return attachment_->body.get(); }

void Collider3D::on_enable() { mark_changed(); }
void Collider3D::on_reparented() { mark_changed(); }

Attachment& Collider3D::shaped() {
  Attachment& attached = *attachment_;
  const Vec3 scale = object().scale();
  if (attached.shape && glm::distance(attached.shape_scale, scale) < 1e-3f) return attached;

  // The compound shape holds plain pointers to its children, so it must let go of the old shape
  // before make_shape() replaces it.
  if (attached.actor) attached.actor->clear_shape();
  attached.shape_scale = scale;
  // Set before make_shape(), which may still change the rotation, as the capsule does.
  attached.shape_pose = {offset * scale, {}};
  make_shape(attached, scale);
  return attached;
}

void Collider3D::attach() {
  Attachment& attached = *attachment_;
  Body3D* carrier = body_carrying<Body3D>(object());
  // Every running collider comes through here at each structure change; one whose carrier is the
  // same keeps its actor.
  if (attached.actor && body() == carrier) return;
  detach();
  attached.body = carrier;
  // Bullet makes a whole collision object pass through others, not a single child shape, so a
  // trigger cannot share its body's actor. `body` still names the carrier.
  if (!carrier || is_trigger) attached.own_actor = std::make_unique<Actor>(object(), nullptr);
  attached.actor = attached.own_actor ? attached.own_actor.get() : carrier->actor();
  attached.actor->clear_shape();
  attached.actor->colliders.push_back(this);
  attached.placement = matrix_within(object(), attached.actor->object);
}

void Collider3D::detach() {
  Attachment& attached = *attachment_;
  if (!attached.actor) return;
  attached.actor->clear_shape();
  // The pointer is cleared while the old actor is still used for the erase. The collider's own
  // actor may be that very one, so it is destroyed only afterwards.
  std::erase(std::exchange(attached.actor, nullptr)->colliders, this);
  attached.own_actor.reset();
  attached.body = nullptr;
}

void Collider3D::track_placement() {
  Attachment& attached = *attachment_;
  if (std::exchange(attached.pose_version, object().pose_version()) == attached.pose_version) return;
  const Mat4 placement = matrix_within(object(), attached.actor->object);
  // When the whole body moves, the placement within it stays the same but for rounding, and that
  // should not cost a rebuild.
  if (nearly_equal(attached.placement, placement)) return;
  attached.placement = placement;
  attached.actor->needs_rebuild = true;
}

void BoxCollider3D::describe(Reflection<BoxCollider3D>& r) { r.base<Collider3D>().field("size", &BoxCollider3D::size); }

void BoxCollider3D::make_shape(Attachment& attachment, Vec3 scale) const {
  // Bullet takes half the size: 1 scaled by (2, 1, -4) gives (1, 0.5, 2). A flat side is kept at
  // least `margin` thick on each half.
  attachment.shape = std::make_unique<btBoxShape>(to_bullet(glm::max(glm::abs(size * scale) / 2.f, margin)));
  attachment.shape->setMargin(margin);
}

void SphereCollider3D::describe(Reflection<SphereCollider3D>& r) {
  r.base<Collider3D>().field("radius", &SphereCollider3D::radius);
}

void SphereCollider3D::make_shape(Attachment& attachment, Vec3 scale) const {
  // A Bullet sphere has one radius, so the largest scale counts: 0.5 under (1, 3, 2) becomes 1.5.
  attachment.shape = std::make_unique<btSphereShape>(std::max(radius * largest(scale), margin));
}

void CapsuleCollider3D::describe(Reflection<CapsuleCollider3D>& r) {
  r.base<Collider3D>().field("radius", &CapsuleCollider3D::radius).field("length", &CapsuleCollider3D::length);
  r.field("axis", &CapsuleCollider3D::axis);
}

void CapsuleCollider3D::make_shape(Attachment& attachment, Vec3 scale) const {
  const float factor = std::max(largest(scale), margin);
  // Bullet wants the distance between the centres of the two caps. Radius 0.5 and length 2 under a
  // scale of 3 give radius 1.5 and distance 3, so 6 from tip to tip. A length below twice the
  // radius leaves a sphere.
  attachment.shape = std::make_unique<btCapsuleShape>(radius * factor, std::max(length - 2 * radius, 0.f) * factor);
  // Bullet's capsule stands along y; a quarter turn about z lays it along x, and one about x lays
  // it along z.
  if (axis != Axis::y) attachment.shape_pose.rotation = turn_about(axis == Axis::x ? z_axis : x_axis, 90);
}

void MeshCollider3D::describe(Reflection<MeshCollider3D>& r) {
  r.base<Collider3D>().field("model", &MeshCollider3D::mesh).field("convex", &MeshCollider3D::convex);
}

void MeshCollider3D::make_shape(Attachment& attachment, Vec3 scale) const {
  const auto* renderer = object().get<MeshRenderer>();
  const Asset<Mesh> source = mesh || !renderer ? mesh : renderer->mesh;
  if (!source || source->indices.empty()) {
    // A tiny sphere stands in, because callers such as raycast_3d() use the shape without checking
    // for null.
    attachment.shape = std::make_unique<btSphereShape>(margin);
    return log::fault("the mesh collider of {} has no mesh", object().path());
  }
  const auto corner = [&](size_t index) {
    return to_bullet(source->vertices[source->indices[index]].position * scale);
  };
  if (convex) {
    auto hull = std::make_unique<btConvexHullShape>();
    // False puts off the recalculation of the bounds, which then happens once, after all points
    // are in and the margin is set.
    for (size_t i = 0; i < source->indices.size(); ++i) hull->addPoint(corner(i), false);
    hull->optimizeConvexHull();
    hull->setMargin(margin);
    hull->recalcLocalAabb();
    attachment.shape = std::move(hull);
    return;
  }
  auto triangles = std::make_unique<btTriangleMesh>();
  // Takes three indices at a time without a check, so their count must be a multiple of three.
  for (size_t i = 0; i < source->indices.size(); i += 3)
    triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
  attachment.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
  // The Bullet shape does not own its triangles, so the attachment keeps them alive. They are
  // handed over after the new shape has replaced any old one that used the previous triangles.
  attachment.triangles = std::move(triangles);
}

RayHit3D raycast_3d(const Ray& ray, float length, physics::LayerMask layers, const Body3D* ignored) {
  const btTransform from = to_bullet(Pose{ray.origin}), to = to_bullet(Pose{ray.at(length)});
  RayHit3D nearest;
  Collider3D::running.for_each([&](Collider3D& collider) {
    // Bit n of the mask stands for layer n.
    if (!(layers >> collider.layer() & 1) || (ignored && collider.body() == ignored)) return;
    const Attachment& attached = collider.shaped();
    // The scale is already built into the shape, so only position and rotation are combined here.
    const btTransform pose = to_bullet(collider.object().pose()) * to_bullet(attached.shape_pose);
    btVector3 low, high, unused_normal;
    attached.shape->getAabb(pose, low, high);
    // A cheap test against the bounding box skips colliders that the ray cannot meet.
    if (float reach = 1; !btRayAabb(from.getOrigin(), to.getOrigin(), low, high, reach, unused_normal)) return;

    // Bullet wants a collision object to report as hit; the collider itself is known here, so an
    // empty one serves for the call.
    btCollisionObject stand_in;
    btCollisionWorld::ClosestRayResultCallback result{from.getOrigin(), to.getOrigin()};
    btCollisionWorld::rayTestSingle(from, to, &stand_in, attached.shape.get(), pose, result);
    // The fraction runs from 0 to 1 along the ray: 0.25 of a length of 1000 is 250. A hit at
    // distance 0 is dropped below, and of two equally near hits the first one found stays.
    const float distance = result.m_closestHitFraction * length;
    if (result.hasHit() && distance > 0 && (!nearest || distance < nearest.distance)) {
      nearest = {collider, ray.at(distance), normalised(from_bullet(result.m_hitNormalWorld)), distance};
    }
  });
  return nearest;
}

}  // namespace engine
