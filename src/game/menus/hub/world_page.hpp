#pragma once

#include "game/prelude.hpp"

namespace game {

class SelectWorld_QX final : public Behaviour {
 public:
  static inline int selectedWorld = 1;
};

}  // namespace game
