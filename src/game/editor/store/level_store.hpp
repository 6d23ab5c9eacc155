#pragma once

#include "game/prelude.hpp"

namespace game {

class LevelParser final : public Behaviour {
 public:
  static inline Ref<LevelParser> mee;

  /// Shows while the level server is being asked.
  Ref<Object> loadingscreen;
};

}  // namespace game
