#pragma once

#include "game/prelude.hpp"

namespace game {

class AllMenuController_Korvane final : public Behaviour {
 public:
  static inline int startwithPage = 0;
};

}  // namespace game
