#pragma once

#include "game/prelude.hpp"

namespace game {

class GameController final : public Behaviour {
 public:
  static inline Ref<GameController> Instance;
  static inline int StuntDone = 0;
  static inline int starsCollected = 0;
  static inline Vec3 savepoint{1};
  static inline bool IsresumePage = false;
  static inline bool isLevelCompleted = false;
};

}  // namespace game
