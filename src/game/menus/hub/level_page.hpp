#pragma once

#include "game/prelude.hpp"

namespace game {

class LevelSelection_Korvane final : public Behaviour {
 public:
  static inline int SelectedLevel = 1;
};

}  // namespace game
