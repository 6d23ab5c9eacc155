/*
 * Poses the player's rider, plays his stunts and turns collisions into crashes. A crash found by
 * either tester goes through throw_player, which hands the rider and the bike's body over to
 * physics. A hit on the rider's 2D collider also starts a timed chain: slow motion, normal speed,
 * then the failed level. Contacts that involve the opponent's tag are kept out of the player's
 * crash.
 */
#include "game/riding/rider.hpp"

#include "game/foundation/flow/singletons.hpp"
#include "game/level_play/ride/level_controller.hpp"
#include "game/riding/bike.hpp"
#include "game/riding/follow_camera.hpp"
#include "game/riding/opponent.hpp"

namespace game {
namespace {

constexpr int layer_ignored_by_rider = 22;
constexpr std::string_view opponent_bike_name = "OpponentBike";
constexpr float slow_motion_seconds = 0.2f, seconds_until_fail = 2;

const Vec3 forward_hip_push{0, 400, 0}, backward_hip_push{-200, 400, 0};

// Either side may carry the tag: the tester may sit on the opponent himself, or the player may
// have touched him.
bool involves_opponent(const Object& own, const Collider& other) {
  return own.tag() == bike_parts::opponent_tag || other.tag() == bike_parts::opponent_tag;
}

void throw_player() {
  if (!RBike::obj) return;
  RBike::obj->ConvertAnimToPhyChar();
  RBike::obj->ConvertBodyTo3D();
}

}  // namespace

static const Register<CharController, StuntController, RCollisionTester, Collisioncheck> registered;

void push_hips(const Ref<Object>& hips, Vec3 force) {
  if (Body3D* body = hips ? hips->get<Body3D>() : nullptr) body->add_force(force);
}

void dress(std::initializer_list<Ref<Renderer>> garments, const Asset<Picture>& texture) {
  for (const Ref<Renderer>& garment : garments) {
    if (garment) garment->texture = texture;
  }
}

void CharController::on_start() {
  obj = this;
  anim = object().get<Animator>();
}

void CharController::LeanForward() {
  // The push needs a bike and hips with a 3D body; the pose is taken either way.
  if (RBike::obj) push_hips(RBike::obj->Hipp, forward_hip_push);
  take_pose(forward);
}

void CharController::LeanBackWard() {
  if (RBike::obj) push_hips(RBike::obj->Hipp, backward_hip_push);
  take_pose(back);
}

void CharController::take_pose(int pose) {
  if (anim) anim->set_integer("CharPoseNo", pose);
  // The pose is kept even where there is no animator to show it.
  currentPose = pose;
}

void StuntController::describe(Reflection<StuntController>& r) {
  using S = StuntController;
  r.field("Character", &S::Character).field("StuntNo", &S::StuntNo);
  r.field("anim_helmet", &S::anim_helmet).field("anim_jacket", &S::anim_jacket).field("anim_pant", &S::anim_pant);
  r.action("ShowStunt", &S::ShowStunt).action("StuntEnd", &S::StuntEnd);
}

void StuntController::ShowStunt(int No) {
  if (No != PreviNo) {
    // Rebinding puts the animator back into its default state, so the trigger does not depend on
    // the stunt before. A No of 3 sets "Stunt3".
    Character->rebind();
    Character->set_trigger(fmt::format("Stunt{}", No));
  }
  PreviNo = StuntNo;
}

void StuntController::StuntEnd() {
  // The count is static and rises even when no controller is there to show it.
  ++GameController::StuntDone;
  if (GameController::Instance) GameController::Instance->ShowStuntTarget();
}

void StuntController::SetHelmetTexture(const Asset<Picture>& txtr) {
  if (Obj) dress({Obj->anim_helmet}, txtr);
}

void StuntController::SetCharJacketTexture(const Asset<Picture>& txtr) {
  if (Obj) dress({Obj->anim_jacket}, txtr);
}

void StuntController::SetCharPantTexture(const Asset<Picture>& txtr) {
  if (Obj) dress({Obj->anim_pant}, txtr);
}

void RCollisionTester::on_collision_enter(const Collision2D& collision) {
  if (involves_opponent(object(), collision.other)) {
    if (RBikeOpponent* opponent = RBikeOpponent::Instance().get()) opponent->ConvertAnim_ozt();
    return log::error("Reset Oppenent....");
  }
  throw_player();
  if (SmoothFollowCs::mee) SmoothFollowCs::mee->player = SmoothFollowCs::mee->playerhead;
  // makefast ends the spell after 0.2 seconds, and camoff fails the level 2 seconds after that. If
  // this object is disabled during the spell, on_disable calls it off.
  slow_motion_.begin();
  after(slow_motion_seconds, &RCollisionTester::makefast);
}

void RCollisionTester::makefast() {
  log::debug("normal");
  slow_motion_.end();
  after(seconds_until_fail, &RCollisionTester::camoff);
}

void RCollisionTester::camoff() {
  _EventManager::OnLevelFailed.raise();
  if (RBike::obj) RBike::obj->holded = RBike::failed;
}

void RCollisionTester::on_trigger_enter(Collider2D& other) {
  // Water throws the rider, but this path starts neither the slow motion nor the timer that fails
  // the level.
  if (other.name() == "waterTrigger" && other.layer() != layer_ignored_by_rider &&
      !involves_opponent(object(), other)) {
    throw_player();
  }
}

// A piece from the editor has 3D colliders for the ragdoll only when it is asked.
void RCollisionTester::on_trigger_stay(Collider2D& other) {
  // Overlaps are reported again and again, so pieces are asked only while the rider is thrown, not
  // during the ride or once it has failed.
  if (!RBike::obj || RBike::obj->holded != RBike::thrown) return;
  const Object* parent = other.object().parent();
  // The message goes two levels up from the touched collider; one with no grandparent is passed
  // over.
  if (Object* piece = parent ? parent->parent() : nullptr) piece->send("ConvertCollisionTo3D");
}

void Collisioncheck::on_collision_exit_3d(const Collision3D& collision) {
  const Collider3D& other = collision.other;
  log::debug(" hit with {} {} myName{} {}", other.tag(), other.name(), object().name(), object().tag());
  if (involves_opponent(object(), other) || object().name() == opponent_bike_name ||
      other.layer() == layer_ignored_by_rider) {
    return;
  }
  log::debug("-----# {}", other.name());
  if (Body3D* piece = other.tag() == "Bridge" ? other.body() : nullptr) {
    // A kinematic body ignores gravity, so the piece stays put until the bike leaves it; both
    // settings are needed for it to fall.
    piece->set_kinematic(false);
    piece->set_uses_gravity(true);
  }
  if (other.name() == "RightLeg001") {
    log::error("f3");
    throw_player();
  }
}

}  // namespace game
