#pragma once

#include "drive/session.hpp"
#include "game/riding/bike.hpp"

/// What a rider can tell of his bike and of the ground ahead. Angles are degrees, anticlockwise: nose up is positive.
namespace drive {

using namespace engine;

/// The bike at one moment.
struct Sight {
  double time = 0;
  Vec2 position, velocity;
  float angle = 0, spin = 0;
  float lean = 0;
  bool front_down = false, rear_down = false;
  bool offers_stunt = false;

  static Sight of(const game::RBike& bike);
  bool is_airborne() const { return !front_down && !rear_down; }
  /// What he expects `seconds` later, with that key held.
  void advance(float seconds, std::optional<Key> key);
  /// Where the angle drifts to in that time, if he does not lean.
  float angle_after(float seconds) const;
  std::string in_words() const;
};

/// Where the bike meets the ground.
struct Landing {
  float seconds = 0;
  float slope = 0;
  bool needs_wheelie = false;
};

/// Follows the flight of a point `clearance` below the bike's middle. Nothing when no ground comes in time.
std::optional<Landing> foresee_landing(const Sight& sight, float clearance, physics::LayerMask ground);
/// The slope that the wheels are on, or above.
std::optional<float> slope_under(const Sight& sight, physics::LayerMask ground);
/// Whether the front wheel is over ground that it must not touch, or will be within `seconds`.
bool wheelie_ahead(const Sight& sight, float seconds, physics::LayerMask ground);

/// Prints the way that a bike takes, and each of its jumps.
class Trace {
 public:
  /// A flight shorter than this is only a hop.
  static constexpr float hop_seconds = 0.3f;

  explicit Trace(Session& session) : session_(session) {}

  /// `slope` is that of the ground under the bike.
  void note(const Sight& sight, const std::function<float()>& slope);

 private:
  void print_jump(const Sight& landing, float slope);

  Session& session_;
  double next_line_ = 0;
  std::optional<Sight> take_off_;
  float peak_ = -infinity;
};

}  // namespace drive
