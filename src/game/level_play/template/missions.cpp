/*
 * Leads the player through a list of missions, one active at a time, and raises the pass event
 * when the count is complete. ParkingManager plays a cut scene between them and then calls
 * nextMission on the shared MissionManager instance.
 */
#include "game/level_play/template/missions.hpp"

#include "game/foundation/flow/singletons.hpp"

namespace game {
namespace {

constexpr float cut_scene_seconds = 8;

}  // namespace

static const Register<MissionManager, ParkingManager> registered;

void MissionManager::describe(Reflection<MissionManager>& r) {
  r.field("Missions", &MissionManager::Missions).field("currentMission", &MissionManager::currentMission);
  r.field("totalMissions", &MissionManager::totalMissions);
  r.action("nextMission", &MissionManager::nextMission).action("updateMission", &MissionManager::updateMission);
}

void MissionManager::on_create() {
  if (!instance) instance = this;
}

void MissionManager::on_start() {
  // Overrides a number set in the scene, so a level begins at its first mission.
  currentMission = 0;
  updateMission();
}

void MissionManager::nextMission() {
  log::debug("In Current Mission :{}", currentMission);
  currentMission += 1;
  updateMission();
}

void MissionManager::updateMission() {
  for (int i = 0; i < count_of(Missions); ++i) {
    if (Missions[i]) Missions[i]->set_active(i == currentMission);
  }
  // With three missions the indices run 0 to 2; the third nextMission makes it 3, which hides them
  // all and passes the level. totalMissions is set apart from the list and must match its length.
  if (currentMission == totalMissions) _EventManager::OnLevelPassed.raise();
}

void ParkingManager::describe(Reflection<ParkingManager>& r) {
  r.field("videoPlayer", &ParkingManager::videoPlayer).field("RawImg", &ParkingManager::RawImg);
  r.field("Passenger", &ParkingManager::Passenger).field("FadeImage", &ParkingManager::FadeImage);
  r.action("turnOncutScene", &ParkingManager::turnOncutScene);
}

void ParkingManager::on_create() {
  if (!instance) instance = this;
}

void ParkingManager::on_trigger_enter_3d(Collider3D& other) {
  if (other.tag() == "traffic") log::debug("Do Nothing");
}

void ParkingManager::turnOncutScene() {
  // A missing FadeImage becomes an empty reference, which the loop skips.
  for (const Ref<Object>& part : {Ref<Object>{FadeImage ? &FadeImage->object() : nullptr}, videoPlayer, RawImg}) {
    if (part) part->show();
  }
  start(turnOnGameScene());
}

Routine ParkingManager::turnOnGameScene() {
  // A fixed 8 s of real time, not taken from the video's length.
  co_await real_seconds(cut_scene_seconds);
  if (Passenger) Passenger->show();
  for (const Ref<Object>& part : {videoPlayer, Ref<Object>{FadeImage ? &FadeImage->object() : nullptr}, RawImg}) {
    if (part) part->hide();
  }
  object().hide();
  if (MissionManager::instance) MissionManager::instance->nextMission();
}

}  // namespace game
