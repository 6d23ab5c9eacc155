#pragma once

#include "game/riding/motorbike.hpp"
#include "game/riding/slow_motion.hpp"

namespace game {

class StuntController;

/// Which of the four on-screen ride buttons are held.
class BikeControllers final : public Behaviour {
 public:
  static inline Ref<BikeControllers> Instance;

  bool Forward = false;
  bool Reverse = false;
  bool FlipRight = false;
  bool FlipLeft = false;

  static void describe(Reflection<BikeControllers>& r);

  void ForwardOn() { Forward = true; }
  void ForwardOff() { Forward = false; }
  void ReverseOn() { Reverse = true; }
  void ReverseOff() { Reverse = false; }
  void RighFlipOn() { FlipRight = true; }
  void RightFlipOff() { FlipRight = false; }
  void LeftFlipOn() { FlipLeft = true; }
  void LeftFlipOff() { FlipLeft = false; }

 private:
  void on_create() override;
};

/// The player's bike.
class RBike final : public Motorbike {
 public:
  /// Landing within this many seconds of a stunt's start is a crash.
  static constexpr float stunt_window = 1;

  static inline Ref<RBike> obj;

  Ref<Camera> UICamera;
  Ref<Object> StuntChar;
  Vec3 SafePointPos_MultiPlayer;
  bool IsstuntDoing = false;

  static void describe(Reflection<RBike>& r);

  /// Crashes. It has no guard: each call outside a race raises `OnLevelFailed` again.
  void Exploid();
  void ConvertBodyTo3D() override;
  /// Sets the rider loose and hangs the bike under its wreck.
  void ConvertAnimToPhyChar();
  void ShowStunt(int index);
  void ClearBikeSet() override;

 private:
  void on_start() override;
  void on_disable() override { slow_motion_.abandon(); }
  void read_controls() override;
  void test_ground() override;
  StuntController* stunt_rider() const;
  void show_stunt_rider(bool shown);
  void StuntDone();
  Routine slow_down();

  SlowMotion slow_motion_{0.35f};
};

}  // namespace game
