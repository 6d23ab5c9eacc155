/*
 * Runs the Box2D world and links its bodies, contacts and joints to the engine's components.
 * Changes to bodies, colliders and joints set a flag, and the next step rebuilds the links before
 * it simulates. A step then drives the actors, lets Box2D solve in substeps, notes the contacts
 * and hands the results back to the bodies. Contacts gather in a shared book until
 * report_contacts() is called.
 */
#include "engine/physics2d/world.hpp"

#include "engine/physics/contact_book.hpp"
#include "engine/physics2d/actor.hpp"
#include "engine/physics2d/colliders_2d.hpp"
#include "engine/physics2d/joints_2d.hpp"
#include "engine/scene/game_time.hpp"

namespace engine::world2d {
namespace {

// Half steps keep a heavy bike on light wheels from sinking into a hard landing.
constexpr int substeps = 2;
constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;

// Each pair holds the trigger handler first and the collision handler second. Steps only note
// contacts here, as Box2D lets no body be made or destroyed while it is inside Step().
ContactBook<Collider2D> contacts{{&Behaviour::on_trigger_enter, &Behaviour::on_collision_enter},
                                 {&Behaviour::on_trigger_stay, &Behaviour::on_collision_stay},
                                 {&Behaviour::on_trigger_exit, &Behaviour::on_collision_exit}};
PlacedList<Actor> actors;
bool structure_changed = false;

void record(b2Contact& contact) {
  b2Fixture &a = *contact.GetFixtureA(), &b = *contact.GetFixtureB();
  // Sensors produce no manifold points, so such a touch is noted without a point, normal or speed.
  if (contact.GetManifold()->pointCount == 0) return contacts.touch(collider_of(a), collider_of(b));
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  const b2Vec2 point = manifold.points[0];
  // The relative velocity of the two bodies at the first contact point. Its whole length is passed
  // on, so sliding counts as well as approach.
  const b2Vec2 closing =
      a.GetBody()->GetLinearVelocityFromWorldPoint(point) - b.GetBody()->GetLinearVelocityFromWorldPoint(point);
  contacts.touch(collider_of(a), collider_of(b),
                 {{from_box(point), 0}, {from_box(manifold.normal), 0}, closing.Length()});
}

struct Hooks final : b2ContactFilter, b2ContactListener, b2DestructionListener {
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return physics::layers_meet(collider_of(*a).layer(), collider_of(*b).layer());
  }
  /// A glancing contact may be over again by the end of the step.
  void BeginContact(b2Contact* contact) override { record(*contact); }
  // Called when a destroyed body takes its joints with it. The cast relies on connect() having
  // stored the component in the user data.
  void SayGoodbye(b2Joint* joint) override {
    reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)->forget_native();
  }
  void SayGoodbye(b2Fixture*) override {}
};

bool overlap(const b2Fixture& a, const b2Fixture& b) {
  for (int i = 0; i < a.GetShape()->GetChildCount(); ++i) {
    for (int j = 0; j < b.GetShape()->GetChildCount(); ++j) {
      // The cheap test of the bounding boxes spares most pairs of children the exact test of their
      // shapes.
      if (b2TestOverlap(a.GetAABB(i), b.GetAABB(j)) &&
          b2TestOverlap(a.GetShape(), i, b.GetShape(), j, a.GetBody()->GetTransform(), b.GetBody()->GetTransform())) {
        return true;
      }
    }
  }
  return false;
}

/// Box2D pairs only dynamic bodies, but a kinematic `Body2D` sets off triggers too.
struct TriggerSearch final : b2QueryCallback {
  b2Fixture* own = nullptr;

  bool ReportFixture(b2Fixture* other) override {
    // Pairs with a dynamic body are left out because Box2D already finds those itself. One of the
    // two must be a sensor, so two solid fixtures are not noted here.
    const bool is_candidate = other->GetBody() != own->GetBody() && other->GetBody()->GetType() != b2_dynamicBody &&
                              (own->IsSensor() || other->IsSensor());
    // An area query does not ask the world's contact filter, so the layers have to be checked
    // here.
    if (is_candidate && Hooks{}.ShouldCollide(own, other) && overlap(*own, *other)) {
      contacts.touch(collider_of(*own), collider_of(*other));
    }
    // True keeps the query going to the next fixture.
    return true;
  }

  void run(b2Body& body) {
    // The loop variable is the member `own`, which is how ReportFixture() knows whose bounds are
    // being searched.
    for (own = body.GetFixtureList(); own; own = own->GetNext()) {
      b2AABB bounds = own->GetAABB(0);
      for (int i = 1; i < own->GetShape()->GetChildCount(); ++i) bounds.Combine(own->GetAABB(i));
      world().QueryAABB(this, bounds);
    }
  }
};

}  // namespace

Collider2D& collider_of(b2Fixture& fixture) { return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer); }

b2World& world() {
  // Declared before the world, so that it is destroyed after it; the world keeps plain pointers to
  // it.
  static Hooks hooks;
  static const std::unique_ptr<b2World> instance = [] {
    auto made = std::make_unique<b2World>(b2Vec2{0, physics::gravity});
    made->SetContactFilter(&hooks);
    made->SetContactListener(&hooks);
    made->SetDestructionListener(&hooks);
    // Forces have to last through all substeps, so step() clears them itself.
    made->SetAutoClearForces(false);
    return made;
  }();
  return *instance;
}

Actor::Actor(Object& carrier, Body2D* body, b2BodyType type) : object(carrier), owner(body) {
  b2BodyDef definition;
  definition.type = type;
  native = world().CreateBody(&definition);
  put_at(object.pose());
  actors.add(*this, place);
  if (owner) mark_changed();
}

Actor::~Actor() {
  // Box2D destroys the attached joints too, and SayGoodbye() clears their pointers. The mark below
  // lets connect() look at those joints again.
  world().DestroyBody(native);
  actors.remove(*this, place);
  if (owner) mark_changed();
}

void Actor::put_at(const Pose& pose) {
  // Joint limits count whole turns, so the angle must not wrap.
  const float turn = angle_between(to_degrees(native->GetAngle()), to_degrees(angle_about_z(pose.rotation)));
  native->SetTransform(to_box(pose.position), native->GetAngle() + to_radians(turn));
  native->SetAwake(true);
  followed = pose;
  trail.reset(object);
}

void Actor::follow(float share) {
  const Pose target = trail.target(object, share);
  const bool was_moving = std::exchange(is_moving, target != followed);
  // The first step after a movement still goes on, so that the velocities below are set to zero
  // once.
  if (!was_moving && !is_moving) return;
  // After a jump the body already stands at the target, so the velocities below come out as zero
  // and it does not sweep through what lies between.
  if (is_jump(followed, target)) put_at(target);
  followed = target;
  // Box2D does not move static bodies by velocity, so the type is set before the velocities.
  native->SetType(b2_kinematicBody);
  const float rate = is_moving ? 1 / game_time::physics_step : 0;
  const float turn = angle_between(to_degrees(native->GetAngle()), to_degrees(angle_about_z(target.rotation)));
  // The velocity that covers the gap in exactly one step: with a step of 0.02 seconds, a gap of
  // 0.1 gives 5 units a second.
  native->SetLinearVelocity(rate * (to_box(target.position) - native->GetPosition()));
  native->SetAngularVelocity(rate * to_radians(turn));
}

void mark_changed() { structure_changed = true; }

void update_structure() {
  // The flag is cleared before the work, so a change marked during the pass is taken up by the
  // next step.
  if (!std::exchange(structure_changed, false)) return;
  Body::take_all_moves();
  Collider2D::running.for_each([](Collider2D& collider) { collider.attach(); });
  Joint2D::running.for_each([](Joint2D& joint) { joint.connect(); });
}

void begin_frame() {
  actors.sweep();
  actors.for_each([](Actor& actor) {
    if (actor.native->GetType() != b2_dynamicBody) actor.trail.begin_frame(actor.object);
  });
}

void step(float share) {
  update_structure();
  actors.for_each([&](Actor& actor) {
    // An actor with a body is driven by that body; one without follows its object.
    actor.owner ? actor.owner->before_step(share) : actor.follow(share);
    for (Collider2D* collider : actor.colliders) collider->track_placement();
  });
  for (int i = 0; i < substeps; ++i) {
    world().Step(game_time::physics_step / substeps, velocity_iterations, position_iterations);
  }
  world().ClearForces();

  // The list also holds pairs whose bounding boxes merely overlap, hence the check for touching.
  for (b2Contact* contact = world().GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching()) record(*contact);
  }
  actors.for_each([](Actor& actor) {
    if (!actor.owner) return;
    actor.owner->after_step();
    if (actor.owner->is_kinematic()) TriggerSearch{}.run(*actor.native);
  });
}

void report_contacts() { contacts.report(); }

}  // namespace engine::world2d
