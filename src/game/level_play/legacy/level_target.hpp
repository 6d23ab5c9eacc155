#pragma once

#include "game/prelude.hpp"

namespace game {

class Leveltarget final : public Behaviour {
 public:
  /// The next level starts its timer afresh.
  static inline bool isreset = true;
};

}  // namespace game
