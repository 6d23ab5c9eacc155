#pragma once

#include "game/services/daily/stored_timer.hpp"
#include "game/services/popups/hub_popups.hpp"

namespace game {

/// The books of the daily bonus: eight rising claims, each at least a day after the last. It touches no wallet.
class RCCoins final : public Behaviour {
 public:
  static inline DateTime lasttime;
  static constexpr std::string_view keyy = "RCcoins";
  static constexpr std::string_view levelkey = "RLevelCoin";
  static constexpr std::array<int, 8> daycoins{1000, 2000, 2500, 3000, 3500, 4000, 4500, 5000};

  /// What a claim would give now.
  static int CheckDailyCoins();
  /// Claims, and answers what that gave.
  static int AddDailyCoins();
  /// The claims made so far.
  static int GetCurrentDay();
  /// The award for reaching a level number above all earlier ones.
  static int AddLevelCoins(int levelno);

  static void StartTimer() { store_time(keyy, lasttime = local_clock::now()); }
  static TimeSpan GetFromLastTimer() { return time_since_stored(keyy); }
};

/// The cell of one day.
class dailyBonusObj_QX final : public Behaviour {
 public:
  Ref<Graphic> tick, thisImg;

  static void describe(Reflection<dailyBonusObj_QX>& r);
};

/// Shows the days claimed and pays today's coins into the wallet.
class DailyBonus_QX final : public HubPopup {
 public:
  static inline bool dailyBonusOpened = false;

  Ref<Slider> _scrollBar;
  std::vector<Ref<dailyBonusObj_QX>> objects;
  Ref<Text> rewardTxt;
  Ref<Button> claim_button;
  int TodayReward = 0;

  static void describe(Reflection<DailyBonus_QX>& r);
  void ClaimBonus();

 private:
  void on_enable() override;
  void on_disable() override { cancel(&Page::Close); }
  void draw_cells() const;
};

/// Shows `mark` while a daily bonus waits to be claimed.
class DailyBonusNotice final : public Behaviour {
 public:
  Ref<Object> mark;

  static void describe(Reflection<DailyBonusNotice>& r);
  void refresh() { mark->set_active(RCCoins::CheckDailyCoins() > 0); }

 private:
  void on_enable() override { refresh(); }
};

}  // namespace game
