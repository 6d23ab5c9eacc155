#pragma once

#include "game/prelude.hpp"

namespace game {

class Motorbike;

/// Lays its object's xy plane on the ground straight below `caster`, fainter and wider the higher that flies.
class GroundShadow final : public Behaviour {
 public:
  Ref<Object> caster;
  /// Also looks for solids in 3D, where the ground is not all 2D outline; a 3D ray costs far more.
  bool solid = false;

  static void describe(Reflection<GroundShadow>& r);

 private:
  void on_start() override { plane_z_ = caster->position().z; }
  void on_late_frame() override;

  float plane_z_ = 0;  ///< of the track that the caster rides on
};

/// The engine's note for a bike at that share of its top speed, with that much throttle, eased from the note it had.
/// It screams with nothing to push against.
float engine_pitch(float from, float speed_share, float throttle, bool screams, float dt);

/// What shows and sounds a bike's effort: dust, the booster's flame and the engine's pitch.
class BikeEffects final : public Behaviour {
 public:
  Ref<Particles> dust, flame;
  bool is_heard = true;  ///< there is one engine sound, and it is the player's

  static void describe(Reflection<BikeEffects>& r);

 private:
  void on_start() override;
  void on_frame() override;
  void rev_engine(float speed_share);

  Ref<Motorbike> bike_;
  float dust_rate_ = 0, flame_rate_ = 0;
  float pitch_ = 1;
};

}  // namespace game
