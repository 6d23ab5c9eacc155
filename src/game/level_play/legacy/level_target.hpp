#pragma once

#include "game/prelude.hpp"

namespace game {

class Leveltarget final : public Behaviour {
 public:
  /// The next level starts its timer afresh.
  static inline bool isreset = true;
  static inline float startTime = 0;

  static void ResetTimer() { startTime = static_cast<float>(game_time::now()); }
};

}  // namespace game
