#pragma once

#include "game/prelude.hpp"

namespace game {

/// The truck level: it picks the level and the truck from the stored settings, puts the truck at the level's start,
/// counts five minutes down, and fails the level when the time or the fuel runs out.
class gameplayController final : public Behaviour {
 public:
  static inline Ref<gameplayController> instance;
  /// Seconds.
  static inline int levelTimer = 300;

  std::vector<Ref<Object>> Levels, Cars, LevelPositions;
  Ref<Text> CoinsUI;
  Ref<Object> timePannel, TimerImage, tutorial;
  Ref<Button> CameraButton;
  Ref<Text> LevelfailMin, LevelfailSec, LevelPassMin, LevelPassSec;
  Ref<Image> FuelImage;
  int SelectedLevel = 0, CarPref = 0;
  Ref<Object> SelectedCar;
  int minutes = 0, seconds = 0;
  /// The time that has passed, for the end panels.
  int min = 0, sec = 0;
  /// Set once the level has failed, so that it fails once.
  bool failed = false;

  static void describe(Reflection<gameplayController>& r);

  /// A stored level outside the list is read as one of it, and a stored truck outside it as the first, so that a
  /// bad stored number still gives a level with a truck to ride rather than an empty one.
  static int level_to_play(int stored, int count);
  static int truck_to_play(int stored, int count);

  void RightSpinOn();
  void RightSpinOff();
  void SpinningLeftOn();
  void SpinningLeftOff();
  void CameraClick();
  void TutorialOff();
  void StartTimer();
  void TimeManager() { Timer(); }
  void LevelFailed();
  /// A short slow motion and back, which a scene may ask for.
  void SlowMotion() { start(slow_motion()); }

 private:
  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void Timer();
  void show_countdown() const;
  Routine slow_motion();
};

/// On the truck: it tells whether the truck is in the air, spins it there while a spin button is held, and reacts to
/// boost pads, the finish pad, coins and fuel cans.
class monsterRotation final : public Behaviour {
 public:
  static inline Ref<monsterRotation> instance;

  Ref<Body3D> body;
  bool spin = false;  ///< nothing lies within reach below
  bool RightSpin = false, LeftSpin = false;
  float turn = 1;
  Vec3 force{0, 0, 1500};
  Ref<Button> Gas;

  static void describe(Reflection<monsterRotation>& r);

 private:
  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_physics_step() override;
  void on_trigger_enter_3d(Collider3D& other) override;
};

/// The finish, switched on when the truck reaches the finish pad: confetti, the ride's buttons away, and the pass.
class GameFinish final : public Behaviour {
 public:
  Ref<Object> Confetti1, Confetti2, Confetti3, Canvas;
  bool CamGo = false;

  static void describe(Reflection<GameFinish>& r);
  void CompleteLevel();

 private:
  void on_start() override { CompleteLevel(); }
  Routine LevelPass();
};

}  // namespace game
