#pragma once

#include "game/menus/hub/main_menu.hpp"
#include "game/services/stored_time.hpp"

namespace game {

class UpgradePage_Korvane;

/// Decides whether today's challenge is still to be had, each time its object is shown.
class Daily_New final : public Behaviour {
 public:
  Ref<Text> timeTxt;
  TimeSpan remainingTime{};

  static void describe(Reflection<Daily_New>& r) { r.field("timeTxt", &Daily_New::timeTxt); }

  void CheckAvailability();
  /// Finding the challenge due also spends it: the next is due a day from now.
  void ValidateDailyTime();

 private:
  void on_enable() override { CheckAvailability(); }
};

/// Offers one random level of world 1 a day, locked or not. It must start hidden.
class DailyChallangePage_QX final : public HubPage {
 public:
  /// The ride was started here, and unlocks nothing.
  static inline bool isDailyChalLevelPlaying = false;

  Ref<UpgradePage_Korvane> upgradeScriptRef;
  Ref<Daily_New> dailyTimerRef;
  Ref<Object> YesPop, NoPop;
  Ref<Image> lvlImage;
  Ref<Text> level_label;
  int dailyChalLevel = 0;

  static void describe(Reflection<DailyChallangePage_QX>& r);

  void Open() override;
  /// Starts the ride, without the garage.
  void OpenUpgrade();
  void CheckPosibility();

 private:
  void on_enable() override;
};

class DailyChallengeTimer final : public Behaviour {
 public:
  static inline Ref<DailyChallengeTimer> mee;
  /// The challenge can be ridden now.
  static inline bool DailyChallangeActive = true;
  static inline DateTime lasttime;
  static constexpr std::string_view keyy = "DailyChallangeCoins";

  // A timer of its own, which the challenge does not go by.
  static void StartTimer() { store_time(keyy, lasttime = local_clock::now()); }
  static TimeSpan GetFromLastTimer() { return time_since_stored(keyy); }
  static bool IsDayChanged();
  void validateDailyChallange() {}

 private:
  void on_start() override { mee = this; }
};

}  // namespace game
