#pragma once

#include "game/prelude.hpp"

namespace game {

class BikeUpgrade final : public Behaviour {
 public:
  static inline Ref<BikeUpgrade> Instance;
  static inline int current_bike = 1;
  static inline int current_jacket = 1;
  static inline int current_pant = 1;
  static inline int current_helmet = 1;
};

}  // namespace game
