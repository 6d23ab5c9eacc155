/*
 * Shows the daily bonus page and pays a claim. RCCoins decides what is due and holds the count of
 * claims. Showing the page draws the cells from that count and sets the button and text;
 * ClaimBonus moves the count on, ticks the new cell and closes the page.
 */
#include "game/services/daily/daily_bonus.hpp"

#include "game/garage/coin_wallet.hpp"

namespace game {
namespace {

constexpr Colour other_day{0.5f, 0.5f, 0.5f};

}  // namespace

static const Register<dailyBonusObj_QX, DailyBonus_QX, DailyBonusNotice> registered;

void dailyBonusObj_QX::describe(Reflection<dailyBonusObj_QX>& r) {
  r.field("tick", &dailyBonusObj_QX::tick).field("thisImg", &dailyBonusObj_QX::thisImg);
}

void DailyBonus_QX::describe(Reflection<DailyBonus_QX>& r) {
  r.base<HubPage>().field("_scrollBar", &DailyBonus_QX::_scrollBar).field("objects", &DailyBonus_QX::objects);
  r.field("rewardTxt", &DailyBonus_QX::rewardTxt).field("claim_button", &DailyBonus_QX::claim_button);
  r.action("ClaimBonus", &DailyBonus_QX::ClaimBonus);
}

// The cells are drawn at every showing, not only the first: a claim pays and moves the count on.
void DailyBonus_QX::on_enable() {
  HubPopup::on_enable();
  dailyBonusOpened = true;
  if (_scrollBar) _scrollBar->set_value(0);
  draw_cells();
  TodayReward = RCCoins::CheckDailyCoins();
  claim_button->interactable = TodayReward > 0;
  // Tells the two zero rewards apart: a count of 8 has used up the table, a smaller one is waiting
  // for its day.
  const bool all_claimed = RCCoins::GetCurrentDay() >= count_of(RCCoins::daycoins);
  rewardTxt->text = TodayReward > 0 ? fmt::format("{} coins today", TodayReward)
                    : all_claimed   ? "All bonuses claimed"
                                    : "Come back tomorrow";
}

void DailyBonus_QX::draw_cells() const {
  const int claimed = RCCoins::GetCurrentDay();
  for (int day = 0; day < count_of(objects); ++day) {
    objects[day]->tick->object().set_active(day < claimed);
    // With 3 claims made, cells 0 to 2 are ticked and cell 3 is white, even if its day has not
    // come.
    objects[day]->thisImg->colour = day == claimed ? colours::white : other_day;
  }
}

void DailyBonus_QX::ClaimBonus() {
  // AddDailyCoins answers 0 when nothing is due, so a second press before the page closes pays
  // nothing.
  StoreManager::ADDCOINS(RCCoins::AddDailyCoins());
  if (UpdateMyCoins::Obj) UpdateMyCoins::Obj->UpdateCoins();
  // The count has already moved on: the first claim makes it 1 and ticks cell 0.
  if (const auto cell = entry(objects, RCCoins::GetCurrentDay() - 1)) cell->tick->object().show();
  after(0.5f, &Page::Close);
}

void DailyBonusNotice::describe(Reflection<DailyBonusNotice>& r) {
  r.field("mark", &DailyBonusNotice::mark).action("refresh", &DailyBonusNotice::refresh);
}

}  // namespace game
