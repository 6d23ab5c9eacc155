/*
 * Drives a 2D bike with a posed rider, and freezes its 2D bodies when it is converted to a 3D
 * wreck. Each physics step reads the controls, poses the rider, probes under both wheels, and only
 * then drives and spins, because the push depends on the rear probe and on the line between the
 * wheels. Boosts and bounces run beside this as routines that share the same probe and direction.
 * The speed cap closes the step.
 */
#include "game/riding/motorbike.hpp"

#include "game/foundation/sound/sound_manager.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/main_menu.hpp"
#include "game/riding/follow_camera.hpp"
#include "game/riding/rider.hpp"

namespace game {
namespace {

// The drive pushes only between these x speeds.
constexpr float slowest_driven = -15, fastest_driven = 18;
constexpr float long_view_speed = 2;
/// At or below this x speed a forward lean turns the bike even with its front wheel down.
constexpr float standing_speed = 0.2f;
/// A probe starts this far under its tyre.
constexpr float probe_margin = 0.01f;
constexpr float front_wheel_torque = -500, free_wheel_torque = -100;

constexpr float push_interval = 0.01f;
// At one push every 0.01 seconds these come to about 2 seconds of boost and 1 second of bounce.
constexpr int boost_pushes = 200, bounce_pushes = 100;
constexpr float bounce_lift = 12000, bounce_drive = 2000;

constexpr int engine_clip = 1, crash_clip = 1;

const Vec3 throttle_hip_push{-200, 400, 0}, idle_hip_push{10, 50, 0};

}  // namespace

void Motorbike::describe(Reflection<Motorbike>& r) {
  using M = Motorbike;
  r.field("frontwheel", &M::frontwheel).field("backwheel", &M::backwheel);
  r.field("frontwheeljoint", &M::frontwheeljoint).field("backwheeljoint", &M::backwheeljoint);
  r.field("FSuspension", &M::FSuspension).field("BWheelRod", &M::BWheelRod).field("COM", &M::COM);
  r.field("AnChar", &M::AnChar).field("PhChar", &M::PhChar).field("bike3d_col", &M::bike3d_col);
  r.field("movingforce", &M::movingforce).field("BoostSpeed", &M::BoostSpeed).field("BikeParent", &M::BikeParent);
  r.field("Hipp", &M::Hipp).field("rightLeg", &M::rightLeg).field("leftleg", &M::leftleg);
  r.field("righthand", &M::righthand).field("lefthand", &M::lefthand);
  r.field("anim_helmet", &M::anim_helmet).field("ragdoll_helmet", &M::ragdoll_helmet);
  r.field("anim_jacket", &M::anim_jacket).field("ragdoll_jacket", &M::ragdoll_jacket);
  r.field("anim_pant", &M::anim_pant).field("ragdoll_pant", &M::ragdoll_pant);
  r.action("SetBoosterForce", &M::SetBoosterForce).action("ConvertBodyTo3D", &M::ConvertBodyTo3D);
  r.action("ClearBikeSet", &M::ClearBikeSet);
}

void Motorbike::on_start() {
  body = object().get<Body2D>();
  body->set_centre_of_mass(COM->local_position());
  if (PhChar) {
    PhChar->hide();
    PhChar->show();
  }
  // Both probes use this radius, so the wheels are taken to be the same size.
  wheelradius = frontwheel->object().require<CircleCollider2D>().radius;
  holded = riding;
  if (SoundManager::obj) {
    SoundManager::obj->stopBikeSound();
    SoundManager::obj->playBikeSound(engine_clip, 0, true);
  }
}

void Motorbike::on_physics_step() {
  read_controls();
  pose_rider();
  react_to_throttle();
  rayHit_front = probe_under(*frontwheel);
  rayHit_back = probe_under(*backwheel);
  BikeDirection = normalised(frontwheel->position() - backwheel->position());
  test_ground();
  drive_and_spin();
  place_suspension();
  // Only forward speed is capped; the vertical part passes through unchanged.
  if (const Vec2 velocity = body->velocity(); velocity.x >= top_speed) body->set_velocity({top_speed, velocity.y});
}

void Motorbike::ramp(float& control, float direction) {
  control = std::clamp(control + direction * control_ramp, -1.f, 1.f);
}

void Motorbike::pose_rider() {
  CharController* rider = CharController::obj.get();
  if (!rider) return;
  const float angle = object().local_euler().z;
  // The angle counts only without lean input, and both bounds are excluded. At 60 degrees an idle
  // rider leans forward, at 300 he leans back, and at 5 he keeps his pose.
  const auto tilted = [&](float low, float high) { return _horizontal == 0 && low < angle && angle < high; };
  if (_horizontal > 0 || tilted(45, 90)) {
    rider->LeanForward();
  } else if (_horizontal < 0 || tilted(270, 315)) {
    rider->LeanBackWard();
  } else if (tilted(10, 45) || angle > 355) {
    rider->RidePose();
  } else {
    keep_pose();
  }
}

// Runs after pose_rider, so throttle without a lean replaces a pose chosen from the tilt with the
// riding one. Reverse throttle pushes the hips not at all.
void Motorbike::react_to_throttle() {
  if (_vertical > 0 && _horizontal == 0) {
    if (CharController::obj) CharController::obj->RidePose();
    push_hips(Hipp, throttle_hip_push);
  } else if (_vertical == 0) {
    push_hips(Hipp, idle_hip_push);
  }
  if (SmoothFollowCs::mee && (_vertical <= 0 || body->velocity().x <= long_view_speed)) {
    SmoothFollowCs::mee->clear_long_views();
  }
}

RayHit2D Motorbike::probe_under(const Body2D& wheel) const {
  const Vec2 up = object().up();
  // The ray starts just outside the tyre, so it does not begin inside the wheel's own circle. With
  // a radius of 0.3 it runs from 0.31 to 0.62 below the wheel's centre.
  const float reach = wheelradius + probe_margin;
  return raycast_2d(wheel.position() - up * reach, -up, reach, physics::default_ray_layers & ground_layers());
}

void Motorbike::drive_and_spin() {
  angvel = -lean_spin * _horizontal;
  const bool leans_forward = angvel < 0;
  if (rayHit_back) {
    // A forward lean swaps the driving force for normal_force and adds torque to the front wheel.
    // With the rear wheel off the ground the body gets no push, only the rear wheel a light
    // torque.
    ApplyTorqueBike(leans_forward ? normal_force : movingforce);
    if (leans_forward) frontwheel->add_torque(_vertical * front_wheel_torque);
  } else {
    backwheel->add_torque(_vertical * free_wheel_torque);
  }
  // The spin is assigned, overriding what physics gave. Leaning back always does so; leaning
  // forward needs the front wheel off the ground or a speed of at most 0.2. Without lean input the
  // spin is left alone.
  if (angvel > 0 || (leans_forward && (!rayHit_front || body->velocity().x <= standing_speed))) body->set_spin(angvel);
}

void Motorbike::place_suspension() {
  if (FSuspension) FSuspension->set_position(frontwheel->object().position());
  if (!BWheelRod) return;
  // Aimed within the bike, so that it also holds on a wreck that has fallen on its side.
  const Vec3 to_wheel = BWheelRod->holder()->to_local(backwheel->object().position()) - BWheelRod->local_position();
  // Only the z angle changes; x and y are written back as they were.
  BWheelRod->set_local_euler({Vec2{BWheelRod->local_euler()}, angle_of(to_wheel)});
}

void Motorbike::ApplyTorqueBike(int force) {
  const float speed = body->velocity().x;
  if (slowest_driven <= speed && speed <= fastest_driven) {
    // The direction runs from rear to front wheel, so the push follows the slope, and a negative
    // _vertical reverses it.
    body->add_force(BikeDirection * _vertical * static_cast<float>(force));
  }
}

void Motorbike::SetBoosterForce() {
  if (!Isbooster) start(boost());
}

Routine Motorbike::boost() {
  for (int push = 0; push < boost_pushes; ++push) {
    // A push that falls due while the rear wheel is off the ground is lost, not postponed, so a
    // jump shortens the boost.
    if (rayHit_back) {
      body->add_force(BikeDirection * BoostSpeed);
      Isbooster = true;
    }
    co_await seconds(push_interval);
  }
  Isbooster = false;
}

Routine Motorbike::Addangularforce() {
  for (int push = 0; push < bounce_pushes; ++push) {
    if (rayHit_back) body->add_force(Vec2{object().up()} * bounce_lift + BikeDirection * bounce_drive);
    co_await seconds(push_interval);
  }
}

void Motorbike::AddExtraForce(int totalforce, float delay) {
  // The given force replaces movingforce instead of adding to it, until ResetForce runs after the
  // delay.
  movingforce = totalforce;
  after(delay, &Motorbike::ResetForce);
}

// In multiplayer it returns before anything changes, so the bike stays in 2D. Otherwise the 2D
// bodies stop answering to forces and the 3D body takes over.
void Motorbike::ConvertBodyTo3D() {
  if (Menu_Korvane::IsMultiPlayer) return;
  for (const Ref<Body2D>& part : {body, frontwheel, backwheel}) part->set_kinematic(true);
  body->set_velocity({});
  if (bike3d_col) bike3d_col->require<Body3D>().set_kinematic(false);
  if (SoundManager::obj && !GameController::isLevelCompleted) SoundManager::obj->PlaySource2Clip(crash_clip, 0);
}

void Motorbike::destroy_riders_and_wreck() {
  for (const Ref<Object>& part : {bike3d_col, PhChar, AnChar}) {
    if (part) part->destroy();
  }
}

// The animated rider and the ragdoll are dressed together, so his look does not change when one
// stands in for the other.
void Motorbike::SetHelmetTexture(const Asset<Picture>& txtr) { dress({anim_helmet, ragdoll_helmet}, txtr); }
void Motorbike::SetCharJacketTexture(const Asset<Picture>& txtr) { dress({anim_jacket, ragdoll_jacket}, txtr); }
void Motorbike::SetCharPantTexture(const Asset<Picture>& txtr) { dress({anim_pant, ragdoll_pant}, txtr); }

}  // namespace game
