#pragma once

#include "game/prelude.hpp"

namespace game {

/// On the rider's body: the finish ends the controls, and almost anything else is a crash. It also holds the flags and
/// the end steps that the older editor and the fetched levels share.
class BodyTriggerCs final : public Behaviour {
 public:
  /// While set, the bike keeps its camera target and the body raises no crash.
  static inline bool EditorlevelComplete = false;
  static inline bool Islevelcompleted = false;
  static inline bool UserCreatedLevelComple = false;

  static void describe(Reflection<BodyTriggerCs>& r);

  void Levelcomplete();
  void Downloadedlevel();
  void Dailymodecompleted();

 private:
  void on_start() override { Islevelcompleted = false; }
  void on_trigger_enter_3d(Collider3D& other) override;
};

/// On the bike's body, with the trigger "body trigger" below it: slow-motion and long-camera zones, the finish, save
/// points and the help level's steps. It also notes whether the body rests on the ground.
class triggercheck final : public Behaviour {
 public:
  static inline bool istriggered = false;
  static inline bool islongview = false;
  static inline bool isground = false;
  /// Where the bike restarts: the last save point passed.
  static inline Vec3 savepos;

  static void describe(Reflection<triggercheck>& r);

  void Gotolevel1();

 private:
  void on_start() override;
  void on_trigger_enter_3d(Collider3D& other) override;
  void on_collision_stay_3d(const Collision3D& collision) override;
  void on_collision_exit_3d(const Collision3D& collision) override;
  Routine restore_time_after(float seconds);
  Routine end_long_view();
};

/// On each wheel: camera zones, boosters, dynamite and the save points of fetched levels.
class tireCamSwitch final : public Behaviour {
 public:
  static inline bool changeCamAngle = false;
  static inline bool boosterEnable = false;
  static inline bool bombblasted = false;
  /// The blast effect played at a dynamite, if the scene names one.
  static inline Ref<Object> objex;
  static inline bool savedPoint = false;
  static inline Vec3 bikeposNew;

  Ref<Object> obj;  ///< the bike's body
  float boostValue = 0;
  Ref<Particles> firee;

  static void describe(Reflection<tireCamSwitch>& r);

 private:
  void on_start() override;
  void on_frame() override;
  void on_physics_step() override;
  void on_trigger_enter_3d(Collider3D& other) override;
  void blow_up(Collider3D& dynamite) const;
  Routine clear_after_a_second(bool& flag);
};

/// Names the effect that the bike's wheels set off at a dynamite.
class BlastEffect final : public Behaviour {
 private:
  void on_create() override { tireCamSwitch::objex = object(); }
};

}  // namespace game
