#pragma once

#include "game/prelude.hpp"

namespace game {

class Motorcycle_Controller final : public Behaviour {
 public:
  static inline bool crash = false;
  /// Flips in this ride.
  static inline int score = 0;
};

/// What the legacy bike knows of its wheels.
class wheelalignment final : public Behaviour {
 public:
  /// A wheel is off the ground.
  static inline bool isair = false;
};

}  // namespace game
