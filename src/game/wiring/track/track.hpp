#pragma once

#include "game/prelude.hpp"
#include "game/wiring/track/track_plan.hpp"

namespace game {

/// Builds a track file below its object as it is loaded: road, colliders, pieces, sky and scenery.
class Track final : public Behaviour {
 public:
  /// Without one, the chosen level of the chosen world.
  std::string file;
  /// For a picture: only the surroundings of the track's set piece, moved to the origin.
  bool preview = false;

  static void describe(Reflection<Track>& r);
  static void choose_world(int world);
  static void choose_level(int level);

  /// The plan that the track was built from, once it is loaded. Its places are in the track object's own space.
  const TrackPlan* plan() const { return plan_ ? &*plan_ : nullptr; }

 private:
  void on_loaded() override;

  std::optional<TrackPlan> plan_;
};

/// A loop in one plane would block its own way in and out. So its first quarter is in place until the bike is at
/// the top, and its last quarter from then on; the other waits behind the road.
class LoopSwitch final : public Behaviour {
 public:
  struct Way {
    Ref<Object> look, solid;
  };
  Way in, out;

  void open(const Way& way, const Way& other, float seconds) const;

 private:
  void on_trigger_enter(Collider2D& other) override;
};

/// Spawns an effect where a rider or a bike enters its trigger.
class EffectOnContact final : public Behaviour {
 public:
  Asset<Template> effect;
  std::string name;  ///< of the collider that sets it off

  static void describe(Reflection<EffectOnContact>& r);

 private:
  void on_trigger_enter(Collider2D& other) override;
};

}  // namespace game
