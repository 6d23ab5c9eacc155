/*
 * Runs the Bullet world and keeps it in line with the scene. Each `step` attaches colliders if the
 * structure changed, moves the actors that are not dynamic, rebuilds outdated shapes and connects
 * joints; then wheels push, Bullet steps, contacts go into the book and dynamic bodies take over
 * their results. `report_contacts` passes the book on to the behaviours separately. Changes made
 * between steps only set flags, which the next step takes up. An actor's native transform sits at
 * its centre of mass, not at its object's origin, so conversions go through `centre_of_mass`.
 */
#include "engine/physics3d/world.hpp"

#include "engine/core/lists.hpp"
#include "engine/physics/contact_book.hpp"
#include "engine/physics3d/actor.hpp"
#include "engine/physics3d/colliders_3d.hpp"
#include "engine/physics3d/joints_3d.hpp"
#include "engine/physics3d/wheel_3d.hpp"
#include "engine/scene/game_time.hpp"

namespace engine::world3d {
namespace {

/// Half steps keep a limb at the bike's top speed from passing through the ground.
constexpr int substeps = 2;
/// A resting body hovers about this far from what it lies on.
constexpr float touching_distance = 0.02f;

ContactBook<Collider3D> contacts{{&Behaviour::on_trigger_enter_3d, &Behaviour::on_collision_enter_3d},
                                 {&Behaviour::on_trigger_stay_3d, &Behaviour::on_collision_stay_3d},
                                 {&Behaviour::on_trigger_exit_3d, &Behaviour::on_collision_exit_3d}};
PlacedList<Actor> actors;
bool structure_changed = false;
// Set when an actor leaves the world, since sleepers that rested on it would otherwise stay
// hanging in the air.
bool wakes_all = false;

const Actor& actor_of(const void* native) {
  return *static_cast<const Actor*>(static_cast<const btCollisionObject*>(native)->getUserPointer());
}

/// Solid pairs need a dynamic body; a trigger needs a body of any kind on either side.
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
    const Actor &a = actor_of(first->m_clientObject), &b = actor_of(second->m_clientObject);
    // Two actors without any body both answer null here, so they count as equal and are dropped,
    // triggers included.
    if (a.body() == b.body() || !physics::layers_meet(a.object.layer(), b.object.layer())) return false;
    return a.is_dynamic() || b.is_dynamic() || a.is_trigger() || b.is_trigger();
  }
};

// The world holds pointers to the members above it, so it has to be declared last: built after
// them and destroyed before them.
struct Simulation {
  btDefaultCollisionConfiguration configuration{[] {
    btDefaultCollisionConstructionInfo info;  // The pools overflow to the heap.
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }()};
  btCollisionDispatcher dispatcher{&configuration};
  PairFilter filter;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  Simulation() {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.getSolverInfo().m_numIterations = solver_iterations_3d;
    // Bullet now refreshes the bounds of active objects only, so whatever is moved by hand must
    // also be activated, as `put_at` and `follow` do.
    world.setForceUpdateAllAabbs(false);
    // Kinematic bodies may meet static triggers here. Marking the static pair as already reported
    // keeps Bullet's debug build from printing a warning about it.
    dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() | btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
  }
};

/// A mesh reports its triangle in place of the compound's child, so the nearest collider has to do.
Collider3D& collider_at(const Actor& actor, int child, int mesh_part, const btVector3& point) {
  if (mesh_part < 0 && has_index(actor.colliders, child)) return *actor.colliders[child];
  return **std::ranges::min_element(actor.colliders, {}, [&](const Collider3D* collider) {
    return glm::distance(collider->object().position(), from_bullet(point));
  });
}

void record_contacts() {
  btDispatcher& dispatcher = *world().getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const Actor &a = actor_of(manifold.getBody0()), &b = actor_of(manifold.getBody1());
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      if (point.getDistance() > touching_distance) continue;
      const btVector3& place = point.getPositionWorldOnB();
      contacts.touch(collider_at(a, point.m_index0, point.m_partId0, place),
                     collider_at(b, point.m_index1, point.m_partId1, place),
                     {from_bullet(place), -from_bullet(point.m_normalWorldOnB),
                      glm::distance(a.velocity_before_step, b.velocity_before_step)});
    }
  }
}

void prepare_actors(float share) {
  // The flag is cleared before the work starts, so a change marked while colliders attach is kept
  // for the next step.
  const bool changed = std::exchange(structure_changed, false);
  if (changed) Collider3D::running.for_each([](Collider3D& collider) { collider.attach(); });
  actors.for_each([&](Actor& actor) {
    for (Collider3D* collider : actor.colliders) collider->track_placement();
    if (!actor.is_dynamic()) actor.follow(share);
    if (actor.needs_rebuild) actor.rebuild();
    // Contacts are read after the solver has taken the impact out of the velocities. A body that
    // lands at 5 units a second may be at rest by then, so its speed is noted beforehand.
    actor.velocity_before_step = from_bullet(actor.native.getLinearVelocity());
  });
  // Joints come last because their frames need the centres of mass that the rebuilds have just
  // settled.
  if (changed) Joint3D::running.for_each([](Joint3D& joint) { joint.connect(); });
}

}  // namespace

btDiscreteDynamicsWorld& world() {
  static Simulation simulation;
  return simulation.world;
}

Actor::Actor(Object& carrier, Body3D* body) : object(carrier), owner(body) {
  native.setUserPointer(this);
  native.setFlags(BT_DISABLE_WORLD_GRAVITY);
  native.setSleepingThresholds(0.15f, 0.2f);
  put_at(object.pose());
  actors.add(*this, place);
  if (owner) mark_changed();
}

Actor::~Actor() {
  clear_shape();
  actors.remove(*this, place);
  if (owner) mark_changed();
}

bool Actor::is_dynamic() const { return owner && !owner->is_kinematic(); }
bool Actor::is_trigger() const { return !owner && colliders.front()->is_trigger; }
// An actor without an owner may still belong to a body through its collider, which lets the pair
// filter keep the two apart. Such an actor must have at least one collider when this or
// `is_trigger` is called.
const Body3D* Actor::body() const { return owner ? owner : colliders.front()->body(); }

void Actor::clear_shape() {
  if (native.isInWorld()) {
    wakes_all = true;
    world().removeRigidBody(&native);
  }
  while (shape.getNumChildShapes() > 0) shape.removeChildShapeByIndex(shape.getNumChildShapes() - 1);
  needs_rebuild = true;
}

void Actor::rebuild() {
  clear_shape();
  std::vector<btTransform> places;
  Vec3 middle;
  for (Collider3D* collider : colliders) {
    const Attachment& attached = collider->shaped();
    const Pose within{attached.placement[3], glm::conjugate(object.rotation()) * collider->object().rotation()};
    places.push_back(to_bullet(within) * to_bullet(attached.shape_pose));
    // A plain mean of the shapes' origins, whatever their sizes: origins at x = 0 and x = 1 give
    // 0.5. It is used only if the owner sets no centre of its own.
    middle += from_bullet(places.back().getOrigin()) / static_cast<float>(colliders.size());
  }
  const Vec3 shift = (owner ? owner->centre_of_mass().value_or(middle) : Vec3{}) - centre_of_mass;
  centre_of_mass += shift;
  // The native transform moves with the centre, so the object stays put. If the centre rises by
  // 0.5, the transform rises by 0.5 and `pose` takes 0.5 off again.
  native.setCenterOfMassTransform(native.getWorldTransform() * to_bullet(Pose{shift}));
  // Child shapes keep the order of `colliders`, because `collider_at` uses a child's index to find
  // its collider.
  for (size_t i = 0; i < colliders.size(); ++i) {
    places[i].getOrigin() -= to_bullet(centre_of_mass);
    shape.addChildShape(places[i], colliders[i]->shaped().shape.get());
  }
  shape.recalculateLocalAabb();
  needs_rebuild = false;

  // Bullet multiplies the two sides' values; their roots give the mean that the 2D world takes.
  native.setFriction(colliders.empty() ? 0 : std::sqrt(colliders.front()->friction));
  // Bounces of 0.4 and 0.9, each passed as its root, multiply to 0.6.
  native.setRestitution(colliders.empty() ? 0 : std::sqrt(colliders.front()->bounce));
  native.setRollingFriction(colliders.empty() ? 0 : colliders.front()->rolling);
  if (owner) {
    owner->apply_settings();
    if (shift != Vec3{0}) Joint3D::running.for_each([&](Joint3D& joint) { joint.shift_on(*owner, shift); });
  } else {
    // The flags must stand before the actor is added, as Bullet sorts static objects from moving
    // ones at that point.
    native.setCollisionFlags(
        (has_moved ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT) |
        (is_trigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  }
  native.forceActivationState(ACTIVE_TAG);
  world().addRigidBody(&native);
}

void Actor::put_at(const Pose& pose) {
  const btTransform centre = to_bullet(pose) * to_bullet(Pose{centre_of_mass});
  native.setCenterOfMassTransform(centre);
  // For a kinematic object the call above leaves the old place here, and Bullet would read the
  // move as speed. Setting both to the same place makes it a jump without velocity.
  native.setInterpolationWorldTransform(centre);
  native.activate(true);
  followed = pose;
  trail.reset(object);
}

Pose Actor::pose() const { return from_bullet(native.getWorldTransform() * to_bullet(Pose{-centre_of_mass})); }

// Bullet works out a kinematic body's velocity from where it was in the step before.
void Actor::follow(float share) {
  const Pose target = trail.target(object, share);
  if (target == followed) return;
  // The first move turns a static object into a kinematic one, which means leaving the world and
  // joining it again with new flags.
  if (!std::exchange(has_moved, true)) rebuild();
  if (is_jump(followed, target)) put_at(target);
  native.setWorldTransform(to_bullet(target) * to_bullet(Pose{centre_of_mass}));
  native.activate(true);
  followed = target;
}

void mark_changed() { structure_changed = true; }

void begin_frame() {
  actors.sweep();
  actors.for_each([](Actor& actor) {
    if (!actor.is_dynamic()) actor.trail.begin_frame(actor.object);
  });
}

void wake_sleepers() {
  if (std::exchange(wakes_all, false)) actors.for_each([](Actor& actor) { actor.native.activate(); });
}

bool step(float share) {
  // With no bodies nothing is prepared, and a marked change waits until there is one.
  if (!actors.any_of([](const Actor& actor) { return actor.owner != nullptr; })) return false;
  prepare_actors(share);
  // This follows the preparation because rebuilding an actor that is in the world asks for the
  // waking.
  wake_sleepers();
  // Bullet keeps applied forces until the whole `stepSimulation` call ends, so one push acts
  // through both substeps.
  WheelCollider3D::running.for_each([](WheelCollider3D& wheel) { wheel.push(game_time::physics_step); });
  constexpr float substep = game_time::physics_step / substeps;
  world().stepSimulation(substep * substeps, substeps, substep);
  record_contacts();
  bool moved_any = false;
  actors.for_each([&](Actor& actor) {
    // Only dynamic bodies count as moved: with kinematic ones alone the step runs and records
    // contacts, yet answers false.
    if (actor.is_dynamic()) actor.owner->after_step(), moved_any = true;
  });
  return moved_any;
}

void report_contacts() { contacts.report(); }

}  // namespace engine::world3d
