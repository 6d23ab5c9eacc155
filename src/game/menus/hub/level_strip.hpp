#pragma once

#include "game/prelude.hpp"

namespace game {

class CreateLevelButtons_QX final : public Behaviour {
 public:
  static inline int totalLevelsInGame = 15;
  static inline int totalLevelsInGameW1 = 15;
  static inline int totalLevelsInGameW2 = 15;
};

}  // namespace game
