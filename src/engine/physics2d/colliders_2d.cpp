/*
 * Turns circles, outlines and lines into Box2D fixtures and answers point and ray queries against
 * them. Enabling or reparenting merely marks the structure as changed; `attach` later finds the
 * carrying body, or makes a static actor, and builds the fixtures in that actor's space. They are
 * rebuilt when the collider moves against its actor, or when a change of body kind calls for other
 * pieces. Queries bring the structure up to date first, so they see recent changes.
 */
#include "engine/physics2d/colliders_2d.hpp"

#include "engine/core/lists.hpp"
#include "engine/physics2d/actor.hpp"

namespace engine {

using namespace world2d;

namespace {

/// Box2D refuses shorter edges.
constexpr float shortest_edge = 2 * b2_linearSlop;

using AddShape = std::function<void(const b2Shape&)>;

std::vector<b2Vec2> to_box(std::span<const Vec2> points) {
  std::vector<b2Vec2> converted;
  for (const Vec2 point : points) converted.push_back(world2d::to_box(point));
  return converted;
}

void add_convex(std::span<const Vec2> outline, const AddShape& add) {
  // A sliver, or an outline with negative signed area, adds nothing, since Box2D cannot build a
  // polygon from degenerate points.
  if (signed_area(outline) < shortest_edge * shortest_edge) return;
  b2PolygonShape polygon;
  polygon.Set(to_box(outline).data(), count_of(outline));
  add(polygon);
}

void add_line(std::span<const Vec2> points, const AddShape& add) {
  for (size_t i = 1; i < points.size(); ++i) {
    if (glm::distance(points[i - 1], points[i]) < shortest_edge) continue;
    b2EdgeShape edge;
    edge.SetTwoSided(world2d::to_box(points[i - 1]), world2d::to_box(points[i]));
    add(edge);
  }
}

bool is_one_piece(std::span<const Vec2> outline) {
  // Box2D polygons are convex and limited in corners; other outlines must be split or made into a
  // chain.
  return outline.size() <= b2_maxPolygonVertices && is_convex(outline);
}

/// Changes a fixture's shape where it is, which keeps its contacts. Only plain shapes can be copied.
bool overwrite(b2Fixture& fixture, const b2Shape& shape) {
  if (fixture.GetType() != shape.GetType()) return false;
  if (shape.GetType() == b2Shape::e_circle) {
    static_cast<b2CircleShape&>(*fixture.GetShape()) = static_cast<const b2CircleShape&>(shape);
  } else if (shape.GetType() == b2Shape::e_polygon) {
    static_cast<b2PolygonShape&>(*fixture.GetShape()) = static_cast<const b2PolygonShape&>(shape);
  } else {
    return false;
  }
  return true;
}

// The shift binds tighter than `&`: for layers 0b1010, layer 3 gives 1 and layer 2 gives 0.
bool is_seen(const Collider2D& collider, physics::LayerMask layers) { return layers >> collider.layer() & 1; }

RayHit2D nearest_along(Vec2 origin, Vec2 direction, float length, physics::LayerMask layers, bool hits_triggers) {
  struct Nearest final : b2RayCastCallback {
    physics::LayerMask layers;
    bool hits_triggers;
    RayHit2D hit;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      // Returning -1 makes Box2D pass over this fixture and leave the ray's length as it is.
      if (!is_seen(collider_of(*fixture), layers) || (fixture->IsSensor() && !hits_triggers)) return -1;
      hit = {collider_of(*fixture), {from_box(point), 0}, {from_box(normal), 0}, fraction};
      // Box2D reports fixtures in no particular order. Returning the fraction shortens the ray to
      // this hit, so a later report can only be nearer and the last one kept is the nearest.
      return fraction;
    }
  } nearest;
  nearest.layers = layers;
  nearest.hits_triggers = hits_triggers;
  const b2Vec2 from = world2d::to_box(origin), to = world2d::to_box(origin + direction * length);
  // Box2D aborts on a ray that has no length, or that is not a number.
  if ((to - from).LengthSquared() > 0) world().RayCast(&nearest, from, to);
  // The callback stored a fraction of the ray: 0.25 of a length of 8 becomes 2. An empty hit stays
  // at 0.
  nearest.hit.distance *= length;
  return nearest.hit;
}

}  // namespace

static const Register<CircleCollider2D, BoxCollider2D, PolygonCollider2D, EdgeCollider2D> registered;

Collider2D::Collider2D() : attachment_(std::make_unique<Attachment>()) {}
Collider2D::~Collider2D() = default;

void Collider2D::describe(Reflection<Collider2D>& r) { r.base<Collider>().field("offset", &Collider2D::offset); }

void CircleCollider2D::describe(Reflection<CircleCollider2D>& r) {
  r.base<Collider2D>().field("radius", &CircleCollider2D::radius);
}

void BoxCollider2D::describe(Reflection<BoxCollider2D>& r) { r.base<Collider2D>().field("size", &BoxCollider2D::size); }

void PolygonCollider2D::describe(Reflection<PolygonCollider2D>& r) {
  r.base<Collider2D>().field("points", &PolygonCollider2D::points);
}

void EdgeCollider2D::describe(Reflection<EdgeCollider2D>& r) {
  r.base<Collider2D>().field("points", &EdgeCollider2D::points);
}

Collider2D::Shape BoxCollider2D::shape() const {
  const Vec2 half = size / 2.f;
  // The corners run anticlockwise from the lower left. Size (2, 1) gives (-1, -0.5), (1, -0.5),
  // (1, 0.5), (-1, 0.5).
  return {Shape::Kind::outline, {-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

Body2D* Collider2D::body() const { return attachment_->actor ? attachment_->actor->owner : nullptr; }

// Attaching waits until the structure is updated, so several changes to the tree are settled
// together.
void Collider2D::on_enable() { mark_changed(); }
void Collider2D::on_reparented() { mark_changed(); }

void Collider2D::attach() {
  Body2D* carrier = body_carrying<Body2D>(object());
  // Two nulls match as well: a collider that already has its own static actor and still finds no
  // body keeps it.
  if (attachment_->actor && body() == carrier) return;
  detach();
  if (!carrier) attachment_->own_actor = std::make_unique<Actor>(object(), nullptr, b2_staticBody);
  attachment_->actor = carrier ? carrier->actor() : attachment_->own_actor.get();
  // The actor must be set before `build_fixtures`, which takes the native body and the space for
  // the points from it.
  attachment_->actor->colliders.push_back(this);
  build_fixtures();
  if (carrier) carrier->apply_settings();
}

void Collider2D::detach() {
  Actor* actor = attachment_->actor;
  // Makes a second call harmless, such as when the body was disabled first and has already
  // detached this collider.
  if (!actor) return;
  for (b2Fixture* fixture : attachment_->fixtures) actor->native->DestroyFixture(fixture);
  std::erase(actor->colliders, this);
  // The fixtures are gone by now, so the body's mass data is worked out without them. The
  // attachment is cleared last, because that destroys an own actor.
  if (actor->owner) actor->owner->apply_settings();
  *attachment_ = {};
}

void Collider2D::reshape_for_body() {
  // A single convex piece or circle suits both kinds of body. Several pieces or a chain may have
  // to change form.
  if (attachment_->fixtures.size() > 1 || !attachment_->filled_outline.empty()) build_fixtures();
}

void Collider2D::track_placement() {
  Attachment& attached = *attachment_;
  if (std::exchange(attached.pose_version, object().pose_version()) == attached.pose_version) return;
  // Compares the place relative to the actor, so a collider carried along by its body keeps its
  // fixtures and their contacts.
  if (!nearly_equal(attached.placement, matrix_within(object(), attached.actor->object))) build_fixtures();
}

void Collider2D::build_fixtures() {
  Attachment& attached = *attachment_;
  b2Body& native = *attached.actor->native;
  attached.placement = matrix_within(object(), attached.actor->object);
  attached.pose_version = object().pose_version();
  attached.filled_outline.clear();

  std::vector<b2Fixture*> old = std::exchange(attached.fixtures, {});
  bool changes_mass = false;
  const AddShape add = [&](const b2Shape& made) {
    // A lone fixture of the same plain type is reshaped in place. The swap moves it back among the
    // current fixtures and leaves `old` empty, so the clean-up below does not destroy it.
    if (old.size() == 1 && overwrite(*old.front(), made)) return attached.fixtures.swap(old);
    b2FixtureDef definition;
    definition.shape = &made;
    // Triggers weigh nothing. Solid shapes weigh their area, which `Body2D::apply_settings` uses
    // as proportions for the chosen mass.
    definition.density = is_trigger ? 0 : 1;
    definition.friction = friction;
    definition.restitution = bounce;
    definition.isSensor = is_trigger;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    attached.fixtures.push_back(native.CreateFixture(&definition));
    changes_mass = true;
  };

  auto [kind, points, radius] = shape();
  // The offset is added before the placement, so it turns and scales with the object: an offset of
  // 1 under a scale of 2 ends up 2 away.
  for (Vec2& point : points) point = transform_point(attached.placement, {point + offset, 0});
  // Tidied after placement, because the edge limit applies to the final size and scaling changes
  // the lengths.
  if (kind == Shape::Kind::outline) points = tidy_outline(points, shortest_edge);

  if (kind == Shape::Kind::circle) {
    b2CircleShape circle;
    circle.m_p = world2d::to_box(points.front());
    // The first two columns' lengths are the scales along x and y. A circle cannot become an
    // ellipse, so the larger counts: radius 0.5 under scales 2 and 3 gives 1.5.
    circle.m_radius = radius * std::max(glm::length(attached.placement[0]), glm::length(attached.placement[1]));
    add(circle);
  } else if (kind == Shape::Kind::line) {
    add_line(points, add);
  } else if (is_one_piece(points)) {
    add_convex(points, add);
  } else if (is_trigger || native.GetType() == b2_dynamicBody) {
    // A chain has neither mass nor an inside, so dynamic bodies and triggers get solid triangles
    // instead.
    for (const auto [a, b, c] : triangulate(points)) add_convex(std::array{points[a], points[b], points[c]}, add);
  } else {
    b2ChainShape chain;
    chain.CreateLoop(to_box(points).data(), count_of(points));
    add(chain);
    Bounds bounds;
    for (const Vec2 point : points) bounds.include({point, 0});
    attached.filled_bounds = Rect::between(bounds.min, bounds.max);
    // Kept for `contains`, since the chain cannot answer for its inside. The move comes last
    // because the chain and bounds read the points.
    attached.filled_outline = std::move(points);
  }

  for (b2Fixture* fixture : old) native.DestroyFixture(fixture);
  native.SetTransform(native.GetPosition(), native.GetAngle());  // refreshes the broad phase
  // Box2D recomputes mass from density when solid fixtures come or go, so the body's own mass,
  // centre and inertia must be set again. `old` still holds its entries here, though the fixtures
  // are destroyed, and serves as a sign that some were removed.
  if (body() && (changes_mass || !old.empty())) body()->apply_settings();
}

bool Collider2D::contains(Vec2 world_point) const {
  const Attachment& attached = *attachment_;
  const b2Vec2 point = world2d::to_box(world_point);
  // An unattached collider has no outline and no fixtures, so it holds no point.
  if (attached.filled_outline.empty()) {
    return std::ranges::any_of(attached.fixtures, [&](const b2Fixture* fixture) { return fixture->TestPoint(point); });
  }
  // The outline is stored in the actor's space, so the point is brought there. The bounds then
  // rule out distant points cheaply.
  const Vec2 local = from_box(attached.actor->native->GetLocalPoint(point));
  return attached.filled_bounds.contains(local) && outline_contains(attached.filled_outline, local);
}

std::vector<Collider2D*> colliders_at(Vec2 point, physics::LayerMask layers) {
  update_structure();
  std::vector<Collider2D*> found;
  Collider2D::running.for_each([&](Collider2D& collider) {
    if (is_seen(collider, layers) && collider.contains(point)) found.push_back(&collider);
  });
  return found;
}

RayHit2D raycast_2d(Vec2 origin, Vec2 direction, float length, physics::LayerMask layers) {
  direction = normalised(direction);
  // Of several that hold the start, a solid one is the better answer: it is what a wheel stands on.
  if (const std::vector<Collider2D*> around = colliders_at(origin, layers); !around.empty()) {
    // False sorts before true, so a solid collider beats a trigger, and the first found wins among
    // equals. There is no surface to take a normal from, so it points back along the ray.
    return {*std::ranges::min_element(around, {}, &Collider::is_trigger), {origin, 0}, {-direction, 0}, 0};
  }
  return nearest_along(origin, direction, length, layers, true);
}

RayHit2D raycast_solid_2d(Vec2 origin, Vec2 direction, float length, physics::LayerMask layers) {
  update_structure();
  // Unlike `raycast_2d`, this does not look for colliders around the start, and it passes through
  // triggers.
  return nearest_along(origin, normalised(direction), length, layers, false);
}

}  // namespace engine
