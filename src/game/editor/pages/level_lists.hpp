#pragma once

#include "game/prelude.hpp"

namespace game {

class prevCreated final : public Behaviour {
 public:
  /// A stored level is being edited.
  static inline bool lvledit = false;
};

}  // namespace game
