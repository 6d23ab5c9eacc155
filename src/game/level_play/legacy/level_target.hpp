#pragma once

#include "game/prelude.hpp"

namespace game {

class Leveltarget final : public Behaviour {
 public:
  /// The next level starts its timer afresh.
  static inline bool isreset = true;
  static inline float startTime = 0;
  /// The step of the controls help, 0 at a level's start.
  static inline int count = 0;
  static inline bool isboost = false;

  static void ResetTimer() { startTime = static_cast<float>(game_time::now()); }
};

}  // namespace game
