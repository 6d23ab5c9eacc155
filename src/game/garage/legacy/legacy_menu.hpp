#pragma once

#include "game/prelude.hpp"

namespace game {

class Menu final : public Behaviour {
 public:
  /// The theme index and length class of the user level that is being made or played.
  static inline int skyboxnumber = 0;
  static inline int lvldistance = 1;
};

}  // namespace game
