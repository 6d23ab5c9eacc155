#pragma once

#include "game/prelude.hpp"

namespace game {

class DailyChallangePage_QX final : public Behaviour {
 public:
  static inline bool isDailyChalLevelPlaying = false;
};

class DailyChallengeTimer final : public Behaviour {
 public:
  static inline bool DailyChallangeActive = true;
};

}  // namespace game
