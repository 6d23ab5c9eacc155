#pragma once

#include "game/prelude.hpp"
#include "game/riding/slow_motion.hpp"

namespace game {

/// Pushes the 3D body of a rider's hips, if he has any.
void push_hips(const Ref<Object>& hips, Vec3 force);
/// Puts the texture on those of the renderers that are there.
void dress(std::initializer_list<Ref<Renderer>> garments, const Asset<Picture>& texture);

/// The pose of the player's rider.
class CharController final : public Behaviour {
 public:
  /// The values of `currentPose`, and of the animator's "CharPoseNo".
  static constexpr int normal = 0, forward = 1, back = 2, ride = 3;

  static inline Ref<CharController> obj;

  Ref<Animator> anim;
  int currentPose = normal;

  void LeanForward();
  void LeanBackWard();
  void RidePose() { take_pose(ride); }
  void LeanNormal() { currentPose = normal; }

 private:
  void on_start() override;
  void take_pose(int pose);
};

/// The rider who stands in for the length of a stunt.
class StuntController final : public Behaviour {
 public:
  static inline Ref<StuntController> Obj;

  Ref<Animator> Character;
  int StuntNo = 0;
  int PreviNo = 0;
  Ref<Renderer> anim_helmet, anim_jacket, anim_pant;

  static void describe(Reflection<StuntController>& r);

  void ShowStunt(int No);
  /// The clips' cue: only now does the stunt count.
  void StuntEnd();

  static void SetHelmetTexture(const Asset<Picture>& txtr);
  static void SetCharJacketTexture(const Asset<Picture>& txtr);
  static void SetCharPantTexture(const Asset<Picture>& txtr);

 private:
  void on_create() override { Obj = this; }
};

/// On a rider's 2D collider: touching anything crashes the player, or resets the opponent.
class RCollisionTester final : public Behaviour {
  void on_collision_enter(const Collision2D& collision) override;
  void on_trigger_enter(Collider2D& other) override;
  void on_trigger_stay(Collider2D& other) override;
  void on_disable() override { slow_motion_.abandon(); }
  void makefast();
  void camoff();

  SlowMotion slow_motion_{0.3f};
};

/// On a 3D part of the player's bike: drops the bridge pieces it leaves, and crashes when the rider's leg leaves it.
class Collisioncheck final : public Behaviour {
  void on_collision_exit_3d(const Collision3D& collision) override;
};

}  // namespace game
