#pragma once

#include "game/prelude.hpp"

namespace game {

class MainView final : public Behaviour {
 public:
  static inline Ref<MainView> mee;
  static inline bool nowinTestMode = false;
  static inline Event<> IsEditorModeEvent, IsTestingModeEvent;
};

}  // namespace game
