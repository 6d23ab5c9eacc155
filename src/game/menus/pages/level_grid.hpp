#pragma once

#include "game/prelude.hpp"

namespace game {

class LevelselectionPage final : public Behaviour {
 public:
  static inline int CurrentLevel = 1;
};

}  // namespace game
