#pragma once

#include "game/prelude.hpp"
#include "game/services/stored_time.hpp"

namespace game {

/// Eight rising bonuses, each at least a whole day after the one before, and one award for each new level reached.
/// It works out amounts; the caller pays them.
class RCCoins final : public Behaviour {
 public:
  static constexpr std::string_view keyy = "RCcoins";
  static constexpr std::string_view levelkey = "RLevelCoin";
  static constexpr std::array daycoins{1000, 2000, 2500, 3000, 3500, 4000, 4500, 5000};
  static inline DateTime lasttime;

  TimeSpan currentdiff{};

  /// What a claim would pay now.
  static int CheckDailyCoins();
  /// Claims, and answers the amount.
  static int AddDailyCoins();
  /// How many claims have been made.
  static int GetCurrentDay();
  static int AddLevelCoins(int levelno);
  static void StartTimer() { store_time(keyy, lasttime = local_clock::now()); }
  static TimeSpan GetFromLastTimer() { return time_since_stored(keyy); }
  static void Testprint() { log::debug("Check:{}", CheckDailyCoins()); }
};

}  // namespace game
