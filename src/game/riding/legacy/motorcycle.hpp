#pragma once

#include "game/prelude.hpp"

namespace game {

class Motorcycle_Controller final : public Behaviour {
 public:
  static inline bool crash = false;
};

}  // namespace game
