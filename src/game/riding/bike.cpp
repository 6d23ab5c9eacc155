/*
 * Steers the player's bike from keys and on-screen buttons, and decides when it lands, does a
 * stunt or crashes. ShowStunt swaps the rider for a stunt figure and raises IsstuntDoing until
 * StuntDone swaps them back; test_ground treats a landing in between as a crash. A crash goes
 * through Exploid, which breaks up the bike, throws the rider and, outside multiplayer, reports
 * the level as failed.
 */
#include "game/riding/bike.hpp"

#include "game/foundation/flow/singletons.hpp"
#include "game/menus/hub/main_menu.hpp"
#include "game/riding/bike_spawner.hpp"
#include "game/riding/follow_camera.hpp"
#include "game/riding/rider.hpp"

namespace game {
namespace {

constexpr float slow_motion_seconds = 0.5f;

// Without a BikeControllers in the scene the key alone decides.
bool is_held(Key key, bool BikeControllers::*button) {
  return input::key_held(key) || (BikeControllers::Instance && (*BikeControllers::Instance).*button);
}

/// Probes hit zones too, and flying through one of these is no landing.
bool is_landing(const RayHit2D& probe) {
  constexpr std::array<std::string_view, 4> zone_tags{"stunttrigger", "Longview", "Normalview", "Savepoint1"};
  // The probe is tested first because the rest reads its collider, which a miss does not have.
  return probe && std::ranges::count(zone_tags, probe.collider->tag()) == 0 && probe.collider->name() != "BikeTrigger";
}

}  // namespace

static const Register<BikeControllers, RBike> registered;

void BikeControllers::describe(Reflection<BikeControllers>& r) {
  using B = BikeControllers;
  r.action("ForwardOn", &B::ForwardOn).action("ForwardOff", &B::ForwardOff);
  r.action("ReverseOn", &B::ReverseOn).action("ReverseOff", &B::ReverseOff);
  r.action("RighFlipOn", &B::RighFlipOn).action("RightFlipOff", &B::RightFlipOff);
  r.action("LeftFlipOn", &B::LeftFlipOn).action("LeftFlipOff", &B::LeftFlipOff);
}

void BikeControllers::on_create() {
  if (!Instance) Instance = this;
}

void RBike::describe(Reflection<RBike>& r) {
  r.base<Motorbike>().field("UICamera", &RBike::UICamera).field("StuntChar", &RBike::StuntChar);
  r.action("Exploid", &RBike::Exploid).action("ShowStunt", &RBike::ShowStunt);
}

void RBike::on_start() {
  // A crash raises this shared flag, and the camera keeps its crash view for as long as it is up.
  Menu_Korvane::goingtoFail = false;
  obj = this;
  if (SmoothFollowCs::mee) {
    SmoothFollowCs::mee->player = object();
    SmoothFollowCs::mee->playerhead = Hipp;
  }
  Motorbike::on_start();
  if (!StuntChar) StuntChar = find_object("StuntChar");
  if (StuntChar) StuntChar->hide();
}

void RBike::read_controls() {
  // One branch runs per call, in the order up, down, left, right. With up and left both held only
  // _vertical is ramped; the axes return to zero once nothing is held.
  if (is_held(Key::up, &BikeControllers::Forward)) {
    ramp(_vertical, 1);
  } else if (is_held(Key::down, &BikeControllers::Reverse)) {
    ramp(_vertical, -1);
  } else if (is_held(Key::left, &BikeControllers::FlipLeft)) {
    ramp(_horizontal, -1);
  } else if (is_held(Key::right, &BikeControllers::FlipRight)) {
    ramp(_horizontal, 1);
  } else {
    _horizontal = _vertical = 0;
  }
}

void RBike::test_ground() {
  if (rayHit_front && rayHit_front.collider->tag() == "Wheely") {
    Exploid();
    log::debug("Front Wheel:=={}", rayHit_front.collider->tag());
  }
  // Both wheels must be down: touching with one ends neither the stunt nor the icon.
  if (!is_landing(rayHit_front) || !is_landing(rayHit_back)) return;
  // With a window of one second, landing 0.8 seconds into a stunt crashes, while at 1.2 seconds
  // StuntDone has already lowered the flag.
  if (IsstuntDoing) Exploid();
  if (BikeUpgrade::Instance) BikeUpgrade::Instance->HideStuntIcon();
}

void RBike::Exploid() {
  log::error("Explod---");
  if (object().tag() == bike_parts::opponent_tag) return;
  // In multiplayer the first call returns at once, but the second still throws the rider.
  ConvertBodyTo3D();
  ConvertAnimToPhyChar();
  if (!Menu_Korvane::IsMultiPlayer) _EventManager::OnLevelFailed.raise();
}

void RBike::ConvertBodyTo3D() {
  if (Menu_Korvane::IsMultiPlayer) return;
  Menu_Korvane::goingtoFail = true;
  // The camera tests this view ahead of goingtoFail, so it has to be down for the crash view to
  // show.
  if (SmoothFollowCs::mee) SmoothFollowCs::mee->Islongview2 = false;
  Motorbike::ConvertBodyTo3D();
}

void RBike::ConvertAnimToPhyChar() {
  for (const Ref<Object>& hold : {rightLeg, leftleg, righthand, lefthand}) {
    if (hold) hold->hide();
  }
  // Exploid can run again, so a bike already under its wreck is left there. The wreck is detached
  // first, as it could otherwise end up both above and below the bike.
  if (bike3d_col && object().parent() != bike3d_col.get()) {
    bike3d_col->set_parent(nullptr);
    object().set_parent(bike3d_col.get());
  }
  if (PhChar && PhChar->parent()) PhChar->set_parent(nullptr);
  if (holded == riding) holded = thrown;
}

StuntController* RBike::stunt_rider() const { return StuntChar ? StuntChar->get<StuntController>() : nullptr; }

void RBike::show_stunt_rider(bool shown) {
  if (PhChar) PhChar->set_active(!shown);
  // StuntChar is used unchecked here, so callers must first see that stunt_rider() finds one.
  StuntChar->set_active(shown);
  IsstuntDoing = shown;
}

void RBike::ShowStunt(int index) {
  // A thrown rider would otherwise leap back onto the wreck, and be paid for it.
  if (IsstuntDoing || holded != riding || !stunt_rider()) return;
  show_stunt_rider(true);
  stunt_rider()->ShowStunt(index);
  cancel(&RBike::StuntDone);
  after(stunt_window, &RBike::StuntDone);
  start(slow_down());
}

void RBike::StuntDone() {
  if (stunt_rider()) show_stunt_rider(false);
}

Routine RBike::slow_down() {
  co_await next_frame();
  // Leaving before begin() keeps the slow motion from touching the time scale of a paused game.
  if (game_time::scale() == 0) co_return;  // paused in that very frame
  slow_motion_.begin();
  co_await seconds(slow_motion_seconds);
  slow_motion_.end();
}

void RBike::ClearBikeSet() {
  destroy_riders_and_wreck();
  if (UICamera) UICamera->object().destroy();
}

}  // namespace game
