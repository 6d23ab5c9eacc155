#pragma once

#include "game/prelude.hpp"

namespace game {

/// Steps through its missions; passing the last passes the level.
class MissionManager final : public Behaviour {
 public:
  static inline Ref<MissionManager> instance;

  std::vector<Ref<Object>> Missions;
  int currentMission = 0;
  int totalMissions = 0;

  static void describe(Reflection<MissionManager>& r);
  void nextMission();
  void updateMission();

 private:
  void on_create() override;
  void on_start() override;
};

/// A cut scene that plays for eight seconds and then moves the missions on.
class ParkingManager final : public Behaviour {
 public:
  static inline Ref<ParkingManager> instance;

  Ref<Object> videoPlayer, RawImg, Passenger;
  Ref<Image> FadeImage;

  static void describe(Reflection<ParkingManager>& r);
  void turnOncutScene();

 private:
  void on_create() override;
  void on_trigger_enter_3d(Collider3D& other) override;
  Routine turnOnGameScene();
};

}  // namespace game
