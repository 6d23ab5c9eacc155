#pragma once

#include "game/services/daily/daily_coins.hpp"
#include "game/services/popups/hub_popups.hpp"

namespace game {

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
