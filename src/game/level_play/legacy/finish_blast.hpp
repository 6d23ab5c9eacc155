#pragma once

#include "game/prelude.hpp"

namespace game {

class Finishblast final : public Behaviour {
 public:
  static inline bool isfinished = false;
};

}  // namespace game
