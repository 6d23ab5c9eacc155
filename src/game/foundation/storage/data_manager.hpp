#pragma once

#include "game/foundation/storage/stored.hpp"

namespace game {

/// The template screens' stored values. The first one created outlives every scene; a later one removes itself.
class _DataManager final : public Behaviour {
 public:
  static inline Ref<_DataManager> Instance;

  static constexpr std::string_view _currentLevelNoPrefKey = "CurrentLevelNo";
  static constexpr std::string_view _currentNoPrefKey = "CurrentNo";
  static constexpr std::string_view _currentSelection = "SceneName";
  static constexpr std::string_view _loadNoPrefKey = "LoadNo";
  static constexpr std::string_view _highScorePref = "HighScore";
  static constexpr std::string_view _currentCarNoPrefKey = "CurrentCarNo";
  static constexpr std::string_view _levelsUnlockedPrefKey =
      "TruckLevelsUnlocked";  // not the classic menu's "LevelsUnlocked"
  static constexpr std::string_view _rateUsPrefsKey = "Rate Us";
  static constexpr std::string_view BuyPlayer = "Owned";
  static constexpr std::string_view ENEMYDAMAGE_MULTIPLIER_PREFS = "EnemyDamage_Multiplier";
  static constexpr std::string_view SPEED_MULTIPLIER_PREFS = "Speed_Multiplier";
  static constexpr std::string_view HEALTH_MULTIPLIER_PREFS = "Health_Multiplier";
  static constexpr std::string_view USE_TIMERBOOSTER_PREFS = "Timer_Booster";
  static constexpr std::string_view USE_SHIELDBOOSTER_PREFS = "Shield_Booster";
  static constexpr std::string_view COINS_PREFS = "Coins";
  static constexpr std::string_view CARS_PREFS = "Cars";
  static constexpr std::string_view CASH_PREFS = "TruckCash";  // not the classic menu's "Cash"
  static constexpr std::string_view Life_PREFS = "Life";
  static constexpr std::string_view BONUS = "BONUS_";
  static constexpr std::string_view _totalBonusPrefs = "Total_Bonus_Given";
  static constexpr std::string_view _totalAcceleration = "Total_Acceleration";
  static constexpr std::string_view _totalNOS = "Total_NOS";
  static constexpr std::string_view _soundSpeed = "Sound_Speed";
  static constexpr std::string_view _musicSpeed = "Music_Speed";
  static constexpr std::string_view _splashVideo = "SPLASH_VIDEO";

  Stored<int> CurrentLevelNo{_currentLevelNoPrefKey, 0, Write::saved};
  Stored<int> CurrentNo{_currentNoPrefKey, 0, Write::saved};
  /// "Levels" asks the template menu to open on its level selection.
  Stored<std::string> SceneName{_currentSelection, "Menu", Write::saved};
  Stored<int> loadNo{_loadNoPrefKey, 0, Write::saved};
  /// Despite its name, the graphics quality: "HIGH", "MEDIUM" or "LOW".
  Stored<std::string> HighScore{_highScorePref, "MEDIUM", Write::saved};
  /// The chosen vehicle or bike, from 0.
  Stored<int> CurrentCarNo{_currentCarNoPrefKey, 0, Write::saved};
  Stored<int> LevelsUnlocked{_levelsUnlockedPrefKey, 0, Write::saved_if_greater};
  Stored<int> RateUs{_rateUsPrefsKey, 0, Write::saved};
  Stored<int> EnemyDamage_Multiplier{ENEMYDAMAGE_MULTIPLIER_PREFS};
  Stored<int> Speed_Multiplier{SPEED_MULTIPLIER_PREFS};
  Stored<int> Health_Multiplier{HEALTH_MULTIPLIER_PREFS};
  Stored<bool> UseTimeBooster{USE_TIMERBOOSTER_PREFS};
  Stored<bool> UseShieldBooster{USE_SHIELDBOOSTER_PREFS};
  Stored<int> Coins{COINS_PREFS};
  Stored<int> Cash{CASH_PREFS};
  Stored<int> Life{Life_PREFS};
  Stored<int> Cars{CARS_PREFS};
  /// Which vehicles are owned.
  StoredFlags currentPlayer{BuyPlayer};
  Stored<int> Total_Bonus_Given{_totalBonusPrefs};
  Stored<int> Total_Acceleration{_totalAcceleration, 7000};
  Stored<int> Total_NOS{_totalNOS};
  // Switches: 1 is on.
  Stored<float> Sound_Speed{_soundSpeed, 1};
  Stored<float> Music_Speed{_musicSpeed, 1};
  /// 1 once the privacy notice has been accepted.
  Stored<int> Splash_Video{_splashVideo};

  /// Adds to the template screens' coins, which stop at the largest int.
  static void add_coins(int amount);
  void SET_BONUS_SHOWN(int bonusId);
  bool IS_BONUS_SHOWN(int bonusId) const;

 private:
  void on_create() override;
};

}  // namespace game
