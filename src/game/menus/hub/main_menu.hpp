#pragma once

#include "game/prelude.hpp"

namespace game {

class Menu_Korvane final : public Behaviour {
 public:
  static inline bool IsMultiPlayer = false;
  static inline bool Is_Ai = false;
  static inline bool goingtoFail = false;
};

}  // namespace game
