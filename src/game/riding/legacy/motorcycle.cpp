/*
 * Turns screen touches into forces on a bike made of several rigid bodies, and keeps its engine
 * note and wheel meshes in step. on_frame sets the button flags, scores flips and turns a raised
 * crash into one fall; on_physics_step then uses those flags to drive, brake and lean. The ground
 * probe runs last in a step, so driving and leaning work with the result of the step before.
 * Crash, control, score and ground state are static: the engine note reads them without going
 * through its bike, and on_start must reset what a former ride left behind.
 */
#include "game/riding/legacy/motorcycle.hpp"

#include "game/level_play/legacy/level_target.hpp"
#include "game/riding/follow_camera.hpp"
#include "game/riding/legacy/bike_triggers.hpp"
#include "game/wiring/ride/bike_effects.hpp"

namespace game {
namespace {

/// The 3D solver's iterations scale some of the pushes on the hips.
constexpr int solver_quotient_6 = solver_iterations_3d / 6, solver_quotient_10 = solver_iterations_3d / 10;

constexpr float flip_effect_time = 1.5f;
constexpr Vec3 flip_effect_place{3.7f, 0.4f, 9.6f};

/// The tutorial's step that a button moves on from, and to.
struct TutorialStep {
  int from, to;
};

// Only the exact step matches, so a button pressed out of turn changes nothing, and holding the
// right one advances the count just once.
void advance_tutorial(TutorialStep step) {
  if (Leveltarget::count == step.from) Leveltarget::count = step.to;
}

/// Half the height of the collider's box in the world.
float half_height(const Object& wheel) {
  // The absolute value keeps a mirrored wheel's height positive. A sphere grows with its largest
  // axis: radius 0.5 at scale (1, 2, 1) gives 1. A wheel without a sphere counts as 0.5.
  const Vec3 scale = glm::abs(wheel.scale());
  if (const auto* sphere = wheel.get<SphereCollider3D>()) return sphere->radius * std::max({scale.x, scale.y, scale.z});
  return 0.5f;
}

}  // namespace

physics::LayerMask Motorcycle_Controller::ground_layers() {
  physics::LayerMask mask = physics::default_ray_layers;
  for (const int layer :
       {legacy_layers::motorcycle, legacy_layers::ragdoll, legacy_layers::rider_trigger, legacy_layers::zones}) {
    // Layer 8, for example, is bit 256; clearing it leaves the other layers of the mask as they
    // were.
    mask &= ~(physics::LayerMask{1} << layer);
  }
  return mask;
}

static const Register<Motorcycle_Controller, EngineNote, wheelalignment> registered;

void Motorcycle_Controller::describe(Reflection<Motorcycle_Controller>& r) {
  using M = Motorcycle_Controller;
  r.field("stuntmode", &M::stuntmode).field("is2D", &M::is2D).field("body", &M::body);
  r.field("frontFork", &M::frontFork).field("frontWheel", &M::frontWheel);
  r.field("rearFork", &M::rearFork).field("rearWheel", &M::rearWheel);
  r.field("speed", &M::speed).field("frontTireSpeed", &M::frontTireSpeed).field("hips", &M::hips);
  r.field("leftHand", &M::leftHand).field("rightHand", &M::rightHand);
  r.field("leftFoot", &M::leftFoot).field("rightFoot", &M::rightFoot).field("dirt", &M::dirt);
  r.field("ongroundRotationSpeed", &M::ongroundRotationSpeed).field("righttiltvalue", &M::righttiltvalue);
  r.action("Lookcam", &M::Lookcam).action("Reloadlevel", &M::Reloadlevel);
}

void Motorcycle_Controller::on_start() {
  // A button missing from the scene gives an empty reference, which read_buttons skips.
  const auto button = [](std::string_view name) {
    const Object* found = find_object(name);
    return Ref<ScreenTexture>{found ? found->get<ScreenTexture>() : nullptr};
  };
  throttleTexture = button("Accel");
  brakeTexture = button("Brake");
  leftTexture = button("Left");
  rightTexture = button("Right");
  // Every finger is read already: there is no multi-touch to switch on.

  crash = crashed = false;
  // The ride's flags and score are static and outlive the bike that set them. A crashed left over
  // from the last ride would keep the next fall from happening and the engine silent.
  isControllable = true;
  score = 0;
  if (!BodyTriggerCs::EditorlevelComplete) Lookcam();

  // A crash lets the rider meet the bike; the next bike starts with the two apart again.
  physics::set_layers_meet(legacy_layers::motorcycle, legacy_layers::motorcycle, false);
  physics::set_layers_meet(legacy_layers::motorcycle, legacy_layers::ragdoll, false);
  parts_.clear();
  for (Body3D* each : object().all_below<Body3D>()) parts_.emplace_back(*each);
  // Bounds the spin that the torque pushes in drive() can build up in each wheel.
  part(frontWheel).set_max_spin(static_cast<float>(frontTireSpeed));
  part(rearWheel).set_max_spin(speed);
}

void Motorcycle_Controller::Lookcam() {
  if (SmoothFollowCs::mee) SmoothFollowCs::mee->player = body->object();
}

Routine Motorcycle_Controller::wait_before_reload() { co_await seconds(0.4f); }

void Motorcycle_Controller::on_frame() {
  if (isControllable) {
    read_buttons();
    score_flips();
  }
  // crash may be raised many times; fall_off sets crashed, so the fall itself runs once a ride.
  if (crash && !crashed) fall_off();
}

// Rebuilds the four flags from the touches of this frame, so a lifted finger releases its button
// without any release event. Resetting valuee here means that lean_forward builds it up only over
// the physics steps between two frames.
void Motorcycle_Controller::read_buttons() {
  accelerate = brake = left = right = false;
  valuee = 1;
  // Holds references, so setting a flag in the loop below writes the bike's own member.
  struct Button {
    const Ref<ScreenTexture>& texture;
    bool& flag;
    TutorialStep step;
  };
  // The tutorial steps chain as Accel 0 to 1, Brake 1 to 2, Right 2 to 3 and Left 3 to 4, which is
  // not the order of the rows.
  const Button buttons[] = {{throttleTexture, accelerate, {0, 1}},
                            {brakeTexture, brake, {1, 2}},
                            {leftTexture, left, {3, 4}},
                            {rightTexture, right, {2, 3}}};
  // A button that is not drawn (under the intro, behind an end screen) takes no finger: riding by buttons the
  // player cannot see would be a trap.
  for (const Touch& touch : input::touches()) {
    if (touch.phase == Touch::Phase::ended) continue;
    for (const Button& button : buttons) {
      if (!button.texture || !button.texture->enabled() || !button.texture->contains(touch.position)) continue;
      button.flag = true;
      advance_tutorial(button.step);
    }
  }
}

void Motorcycle_Controller::score_flips() {
  const float z = body->object().euler().z;
  // A flip is armed near upside down and paid once on the way out. From 215 on to 325 earns 100;
  // from 215 back down to 25 earns 150. Clearing flip stops the award from repeating while the
  // bike stays upright.
  if (z > 210 && z < 220) flip = true;
  for (const auto& [passed, award] : {std::pair{z > 320, 100}, {z < 30, 150}}) {
    if (passed && flip) {
      flip = false;
      play_flip_effect();
      score += award;
    }
  }
}

void Motorcycle_Controller::play_flip_effect() const {
  Object* point = find_object("Particlepoint");
  const Asset<Template> effect = Template::load("FlipEffect");
  if (!point || !effect) return;
  // The point is moved first because the spawn reads its world position.
  point->set_local_position(flip_effect_place);
  spawn(*effect, {.parent = point, .position = point->position(), .rotation = point->rotation()})
      .destroy_after(flip_effect_time);
  log::debug("{} aa", to_text(point->local_position()));
}

// Lets go of the rider: the camera turns to his hips, the joints at hands and feet go, and bike
// and rider may collide. Outside 2D mode the listed bodies also lose their frozen axes and can
// tumble out of the plane. The hips, forks and wheels must all be set, since part() dereferences
// them.
void Motorcycle_Controller::fall_off() {
  if (!BodyTriggerCs::EditorlevelComplete && SmoothFollowCs::mee) SmoothFollowCs::mee->player = hips;
  for (const Ref<Object>& limb : {rightFoot, leftFoot, rightHand, leftHand}) {
    if (auto* joint = limb ? limb->get<HingeJoint3D>() : nullptr) limb->destroy_component(*joint);
  }
  physics::set_layers_meet(legacy_layers::motorcycle, legacy_layers::ragdoll, true);
  if (!is2D) {
    for (const Ref<Object>& each : {hips, Ref<Object>{body->object()}, frontFork, frontWheel, rearFork, rearWheel}) {
      part(each).set_frozen({}, {});
    }
  }
  isControllable = false;
  crashed = true;
}

void Motorcycle_Controller::on_physics_step() {
  if (!isControllable) {
    if (dirt) dirt->stop();
    return;
  }
  const float dt = game_time::delta();
  Body3D &front = part(frontWheel), &rear = part(rearWheel);
  // At most one wheel is woken in a step, the rear first; a sleeping front wheel follows in a
  // later step.
  if (rear.is_asleep()) {
    log::debug("Wake rear up");
    rear.wake();
  } else if (front.is_asleep()) {
    log::debug("Wake front up");
    front.wake();
  }
  if (!onGround) {
    const Vec3 velocity = body->velocity();
    // Trims flight a little each step: a velocity of (20, -12) becomes (19.5, -11.75). Within both
    // limits the change is zero.
    change_velocity({velocity.x > 18.5f ? -0.5f : 0, velocity.y < -10 ? 0.25f : 0, 0});
  }
  drive(dt);
  if (left) lean_back(body->velocity());
  if (right && !left) lean_forward(body->velocity());
  probe_ground();
}

void Motorcycle_Controller::drive(float dt) {
  Body3D &front = part(frontWheel), &rear = part(rearWheel);
  Body3D& hip_body = part(hips);
  if (accelerate) {
    set_spin_locked(rearWheel, false);
    body->add_force(onGround ? Vec3{230, 0, 0} : Vec3{10, -100, 0});
    if (onGround) {
      // An impulse scaled by dt acts as a steady torque of 120 whatever the step length; at 0.02
      // seconds it is 2.4. Negative z rolls the wheel toward +x.
      rear.add_torque({0, 0, -120 * dt}, Space::world, Push::impulse);
      if (dirt) {
        if (!dirt->is_playing()) dirt->play();
        dirt->object().set_position(rearWheel->position() + Vec3{-0.3f, 0, 0.2f});
      }
    } else {
      if (dirt) dirt->stop();
      if (right) {
        rear.add_torque({0, 0, -360 * dt}, Space::world, Push::impulse);
        front.add_torque({0, 0, -333.333313f * dt}, Space::world, Push::impulse);
      } else {
        front.add_torque({0, 0, -66.6666641f * dt}, Space::world, Push::impulse);
        if (!stuntmode) hip_body.add_force({0, 80, 10.f * solver_quotient_6}, Space::local);
        rear.add_torque({0, 0, -124.999992f * dt}, Space::world, Push::impulse);
      }
    }
  } else {
    if (dirt) dirt->stop();
    hip_body.add_force({0, 50, -10.f * solver_quotient_6}, Space::local);
  }

  if (brake) {
    const float speed = body->velocity().x;
    // From 0 to 3 the brake does nothing, which keeps it from pushing the bike back and forth
    // around rest. A bike at 3.2 drops to 2.8 and its wheels then stay locked until the button is
    // released. This runs after the throttle, so a braking lock overrides the unlock made there.
    const bool slows = speed > 3 || speed < 0;
    if (slows) {
      change_velocity({speed > 3 ? -0.4f : 0.4f, 0, 0});
      for (const Ref<Object>& wheel : {frontWheel, rearWheel}) set_spin_locked(wheel, true);
    }
  } else {
    for (const Ref<Object>& wheel : {frontWheel, rearWheel}) set_spin_locked(wheel, false);
    if (front.is_kinematic()) front.set_kinematic(false);
  }
}

// Everything that hangs on the body turns with it, or it would hold the body back.
void Motorcycle_Controller::turn_at(float radians_per_second) {
  // Adds the difference to each part instead of assigning a spin, so wheels keep turning relative
  // to the body. Going from 0.5 to 3 gives 2.5, and a part 1 unit along +x from the centre gains
  // 2.5 in y.
  const Vec3 change{0, 0, radians_per_second - body->spin().z};
  const Vec3 centre = body->object().position();
  for (const Ref<Body3D>& each : parts_) {
    if (!each) continue;
    each->set_velocity(each->velocity() + glm::cross(change, each->object().position() - centre));
    each->set_spin(each->spin() + change);
  }
}

// The whole bike and its rider change speed together: the body alone would be wrenched from its wheels.
void Motorcycle_Controller::change_velocity(Vec3 change) {
  if (change == Vec3{0}) return;
  for (const Ref<Body3D>& part : parts_) {
    if (part) part->set_velocity(part->velocity() + change);
  }
}

void Motorcycle_Controller::set_spin_locked(const Ref<Object>& wheel, bool locked) {
  bool& is_locked = spin_locked_[wheel == frontWheel ? 0 : 1];
  // drive() calls this each step, so the constraints are touched only on a change. The record
  // starts as unlocked, so a wheel keeps the constraints it came with until its first lock.
  if (std::exchange(is_locked, locked) == locked) return;
  part(wheel).set_frozen({Axis::z}, locked ? std::vector{Axis::x, Axis::y, Axis::z} : std::vector{Axis::x, Axis::y});
}

void Motorcycle_Controller::lean_back(Vec3 velocity) {
  part(hips).add_force({0, 100, -300.f * solver_quotient_6}, Space::local);
  // Throttle, air and speed choose the push and the turn. In the air under throttle, 12 along x
  // gives a push of (-100, 100) and ongroundRotationSpeed, while 5 gives (50, 100) and a spin of
  // 3. On the ground without throttle, only a bike rolling backward is pushed, and none is turned.
  const bool fast = velocity.x >= 10;
  std::optional<Vec3> force;
  std::optional<float> spin;
  if (accelerate && inAir) {
    force = fast ? Vec3{-100, 100, 0} : Vec3{50, 100, 0};
    spin = fast ? ongroundRotationSpeed : 3;
  } else if (accelerate) {
    force = fast ? Vec3{-200, 100, 0} : Vec3{300, 0, 0};
    spin = ongroundRotationSpeed;
  } else if (inAir) {
    force = Vec3{10, 100, 0};
    spin = 2;
  } else if (velocity.x < -0.1f) {
    force = Vec3{2300, -500, 0};
  }
  if (force) body->add_force(*force);
  if (spin) turn_at(*spin);
}

void Motorcycle_Controller::lean_forward(Vec3 velocity) {
  if (!stuntmode) part(hips).add_force({0, 280.f * solver_quotient_10, 10.f * solver_iterations_3d}, Space::local);
  if (accelerate) {
    // This is the quaternion's z part, not an angle: 0.3 is about 35 degrees for a turn about z
    // alone. With righttiltvalue at -4.5 the minimum takes that value at once; an unrolled bike
    // turns at -1.
    const bool rolled = body->object().rotation().z > 0.3f;
    if (rolled) valuee = std::min(valuee + 0.2f, righttiltvalue);
    turn_at(rolled ? valuee : -1);
    body->add_force({rolled ? 10.f : 50.f, 0, 0});
  } else if (!inAir) {
    // Without throttle, leaning forward pushes the bike back while its front wheel is within 2
    // units of ground, until it rolls backward faster than 0.1.
    const Ray ray{frontWheel->position(), down()};
    if (raycast_3d(ray, half_height(*frontWheel) + 2, ground_layers()) && velocity.x > -0.1f) {
      body->add_force({-800, 100, 0});
    }
  }
}

void Motorcycle_Controller::probe_ground() {
  hit = raycast_3d({rearWheel->position(), down()}, half_height(*rearWheel) + 0.2f, ground_layers());
  // The two flags are not opposites: on a collider without the "Ground" tag both are false, so the
  // bike gets the airborne drive but the grounded leans.
  onGround = hit && hit.collider->tag() == "Ground";
  inAir = !hit;
}

void EngineNote::describe(Reflection<EngineNote>& r) {
  r.field("bike", &EngineNote::bike).field("top_speed", &EngineNote::top_speed);
}

void EngineNote::on_frame() {
  auto& source = object().require<AudioSource>();
  if (Motorcycle_Controller::crashed) return source.stop();
  const bool is_ridden = Motorcycle_Controller::isControllable;
  const float speed_share = clamp01(glm::length(bike->body->velocity()) / top_speed);
  // The button flags keep their last values once control is lost, so the throttle counts only
  // while the bike is ridden.
  const float throttle = is_ridden && bike->accelerate ? 1 : 0;
  pitch_ = engine_pitch(pitch_, speed_share, throttle, !Motorcycle_Controller::onGround, game_time::delta());
  // Slow motion drags the engine down too.
  source.pitch = pitch_ * lerp(0.5f, 1, game_time::scale());
}

void wheelalignment::describe(Reflection<wheelalignment>& r) {
  r.field("corresponding", &wheelalignment::corresponding);
}

void wheelalignment::on_frame() {
  const WheelCollider3D& wheel = *corresponding;
  const Vec3 centre = wheel.object().position(), up = wheel.object().up();
  ishit = raycast_3d({centre, -up}, wheel.suspension_distance + wheel.radius, physics::default_ray_layers,
                     body_carrying<Body3D>(wheel.object()));
  // On a hit the mesh sits one radius above the contact, otherwise at full suspension travel. With
  // radius 0.3 and travel 0.2, ground 0.4 below the centre puts it 0.1 down, and a miss 0.2 down.
  object().set_position(ishit ? ishit.point + up * wheel.radius : centre - up * wheel.suspension_distance);
  // One turn a minute is 6 degrees a second, so 100 rpm over 0.02 seconds adds 12 degrees.
  rotationvalue += wheel.rpm() * 6 * game_time::delta();
  object().set_rotation(wheel.object().rotation() * from_euler({0, wheel.steer_angle - 90, -rotationvalue}));
  isair = !wheel.is_grounded();
}

}  // namespace game
