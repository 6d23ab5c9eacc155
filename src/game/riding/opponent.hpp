#pragma once

#include "game/riding/motorbike.hpp"

namespace game {

/// The rival of a race. The track's steering zones work its controls, and a crash puts it back at its save point.
class RBikeOpponent final : public Motorbike {
 public:
  static inline Ref<RBikeOpponent> _instance;

  bool Ai_control_front = false;
  bool Ai_control_back = false;
  bool Ai_control_leftlean = false;
  bool Ai_control_rightlean = false;
  Vec3 Safepoint_op;
  bool isRegenerating = false;
  Ref<Object> fullset;
  Ref<Renderer> oppPic;
  Ref<Text> Speed_txt;

  static void describe(Reflection<RBikeOpponent>& r);
  /// Empty in a scene without an active opponent.
  static Ref<RBikeOpponent> Instance();

  /// What a steering zone may do at once: level the bike, push it, and slow it to a set speed.
  void resetControls_rot(bool _rot, bool _force, bool remove_force);
  void resetControls();
  void startAcceration() { Ai_control_front = true; }
  void PassJoyStickValues(float _horiz, float _vert);
  /// Clears the flags, the throttle and the lean, so that it coasts.
  void let_go();
  /// Stops it dead, and in a race has it respawn.
  void ConvertAnim_ozt();
  void Regenerate();
  void Regenerate(Vec3 SafePoint);
  void ClearBikeSet() override;

 private:
  void on_create() override;
  void on_start() override;
  void on_physics_step() override;
  void read_controls() override;
  void keep_pose() override;
  void set_x_speed(float speed);
  Routine respawn(Vec3 point, float wait);
};

/// In a race, shows either the set with the opponent or the one without.
class LevelCheck final : public Behaviour {
 public:
  Ref<Object> Ai_obj, Non_ai_obj;

  static void describe(Reflection<LevelCheck>& r);

 private:
  void on_start() override;
};

}  // namespace game
