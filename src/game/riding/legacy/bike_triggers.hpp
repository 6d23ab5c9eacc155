/*
 * Holds ride flags and a restart position as static members, so they outlive any single instance
 * and need resetting explicitly.
 */
#pragma once

#include "game/prelude.hpp"

namespace game {

class BodyTriggerCs final : public Behaviour {
 public:
  static inline bool EditorlevelComplete = false;
  static inline bool Islevelcompleted = false;
  static inline bool UserCreatedLevelComple = false;
};

class triggercheck final : public Behaviour {
 public:
  /// Where the legacy bike restarts.
  static inline Vec3 savepos;
};

}  // namespace game
