/*
 * Offers one coin bonus at a time, at most one for each start that comes a whole day or more after
 * the last. The manager numbers the bonuses by position and reads which were offered before.
 * DailyBonus compares the clock with the stored time, picks the first bonus still open, marks it
 * as given and opens the panel. The panel enables the button at the same position, and only a
 * click there pays the coins. The shared list belongs to the manager, and the stored time must be
 * renewed after it has been compared, not before.
 */
#include "game/services/template/daily_bonus.hpp"

#include "game/foundation/storage/data_manager.hpp"

namespace game {
namespace {

std::string_view offer_label = "Click to avail Bonus";

}  // namespace

static const Register<DailyBonusManager, DailyBonus, BonusButton, BonusPanel_ViewPresenter> registered;

void BonusItem::describe(Reflection<BonusItem>& r) {
  r.field("_useBonus", &BonusItem::_useBonus).field("_dayForBonus", &BonusItem::_dayForBonus);
  r.field("_coinsReward", &BonusItem::_coinsReward);
}

void BonusItem::Set_Data() {
  log::debug("Setting data");
  // Without a data manager the bonus counts as not yet given, so that manager has to exist before
  // the list is read for the stored marks to count.
  _bonusGiven = _DataManager::Instance && _DataManager::Instance->IS_BONUS_SHOWN(id);
}

void BonusItem::Save_Item() {
  if (_DataManager::Instance) _DataManager::Instance->SET_BONUS_SHOWN(id);
  _bonusGiven = true;
}

void DailyBonusManager::describe(Reflection<DailyBonusManager>& r) {
  r.field("_useDailyBonus", &DailyBonusManager::_useDailyBonus);
  r.field("_dailyBonuses", &DailyBonusManager::_dailyBonuses);
}

void DailyBonusManager::on_create() {
  log::debug("Daily bonus manager created");
  Instance = this;
  // One placed in the scene is kept, along with the panel it refers to.
  if (!object().get<DailyBonus>()) object().add<DailyBonus>();
  for (int i = 0; i < count_of(_dailyBonuses); ++i) {
    // The position serves as the key of the stored mark and as the index of the button, so
    // reordering the list would attach old marks to other bonuses.
    _dailyBonuses[i].id = i;
    _dailyBonuses[i].Set_Data();
  }
}

void DailyBonus::describe(Reflection<DailyBonus>& r) {
  r.field("BonusPanel", &DailyBonus::BonusPanel).field("_bonusPanelObject", &DailyBonus::_bonusPanelObject);
  r.action("InitializeDailyLoginBonus", &DailyBonus::InitializeDailyLoginBonus);
  r.action("Fetch_Bonus", &DailyBonus::Fetch_Bonus).action("Give_Bonus", &DailyBonus::Give_Bonus);
}

DailyBonus* DailyBonus::Instance() {
  if (!instance) {
    log::debug("Instance");
    instance = find_component<DailyBonus>();
    // If on_start runs the check again soon after, it finds less than a day since the time just
    // stored and offers nothing more.
    if (instance) instance->InitializeDailyLoginBonus();
  }
  return instance.get();
}

void DailyBonus::on_start() {
  log::debug("Start of DailyBonus called");
  (void)settings::get_int(_DataManager::_totalBonusPrefs);
  if (!DailyBonusManager::Instance || !DailyBonusManager::Instance->_useDailyBonus) return;
  InitializeDailyLoginBonus();
}

DateTime DailyBonus::last_opened(DateTime now) {
  // A missing time and an unreadable one both become the present, which gives a difference of zero
  // days and so no bonus.
  return parse_date_time(settings::get_string(GAME_LAST_OPENED, format_date_time(now))).value_or(now);
}

void DailyBonus::InitializeDailyLoginBonus() {
  const DateTime now = local_clock::now();
  const DateTime last = last_opened(now);
  if (format_date_time(last) == format_date_time(now)) {
    saveCurrentTime();
  } else {
    log::debug("local and current time are not same last opened: {} current: {}", format_date_time(last),
               format_date_time(now));
  }
  LoadDailyBonusState();
  // This overrides the delay just loaded, so one day is the limit whatever was stored.
  unlockDelay = 1;
  if (Check_Time() < unlockDelay) {
    log::debug("No time to give bonus right now");
  } else {
    Fetch_Bonus();
  }
  // Must follow Check_Time, which reads the same stored time and would otherwise find zero days.
  // It runs with or without a bonus, so each check restarts the wait: starts at 20:00 and at 19:00
  // the next day are 23 hours apart and give nothing, and the next bonus then needs a full day
  // from 19:00.
  saveCurrentTime();
}

int64_t DailyBonus::Check_Time() const {
  const DateTime now = local_clock::now();
  const DateTime last = last_opened(now);
  log::debug("Last Opened Time: {}", format_date_time(last));
  const auto days = std::chrono::duration_cast<std::chrono::days>(now - last).count();
  log::debug("Difference{}", std::chrono::duration<double>(now - last).count());
  log::debug("Days{}", days);
  // The cast drops part days, so 47 hours count as 1. A clock set back gives a negative count,
  // which is raised to 0.
  return std::max<int64_t>(days, 0);
}

std::vector<BonusItem>& DailyBonus::bonusItems() {
  static std::vector<BonusItem> none;
  // Returned by reference, because callers mark the manager's own items as given.
  if (DailyBonusManager::Instance) return DailyBonusManager::Instance->_dailyBonuses;
  none.clear();
  return none;
}

void DailyBonus::Fetch_Bonus() {
  std::vector<BonusItem>& items = bonusItems();
  const auto due =
      std::ranges::find_if(items, [](const BonusItem& item) { return item._useBonus && !item._bonusGiven; });
  if (due != items.end()) return Show_Bonus(*due);
  // Nothing is left to offer, so later starts return early in on_start.
  if (DailyBonusManager::Instance) DailyBonusManager::Instance->_useDailyBonus = false;
}

void DailyBonus::Show_Bonus(BonusItem& item) {
  // The bonus is used up when it is shown, not when it is clicked; a panel closed without a click
  // does not bring it back.
  item._bonusGiven = true;
  if (_bonusPanelObject) _bonusPanelObject->show();
  if (BonusPanel) BonusPanel->Activate_Bonus_Button(item.id);
  item.Save_Item();
  settings::set_int(_DataManager::_totalBonusPrefs, settings::get_int(_DataManager::_totalBonusPrefs) + 1);
  // Besides renewing the time, this saves the settings, the raised total among them.
  saveCurrentTime();
}

void DailyBonus::Give_Bonus() {
  for (BonusItem& item : bonusItems()) {
    // Marks the bonuses in memory only: no coins are paid and nothing is stored.
    if (item._useBonus) item._bonusGiven = true;
  }
}

void DailyBonus::SaveDailyBonusState() const {
  settings::set_int(UNLOCK_ITEM_INDEX, unlockIndex);
  settings::set_int(UNLOCK_DELAY, unlockDelay);
  settings::save();
}

void DailyBonus::LoadDailyBonusState() {
  unlockIndex = settings::get_int(UNLOCK_ITEM_INDEX, 0);
  unlockDelay = settings::get_int(UNLOCK_DELAY, 1);
}

void DailyBonus::saveCurrentTime() const {
  settings::set_string(GAME_LAST_OPENED, format_date_time(local_clock::now()));
  settings::save();
}

void BonusButton::describe(Reflection<BonusButton>& r) { r.field("_bonusId", &BonusButton::_bonusId); }

void BonusButton::on_create() {
  _bonusButton = object().get<Button>();
  // The label is expected on the first child; without one the text stays unset, which the panel
  // allows for.
  if (Object* first = object().child(0)) _bonusText = first->get<Text>();
}

void BonusPanel_ViewPresenter::describe(Reflection<BonusPanel_ViewPresenter>& r) {
  r.field("_bonusButtonList", &BonusPanel_ViewPresenter::_bonusButtonList);
  r.field("_coinShowerParticles", &BonusPanel_ViewPresenter::_coinShowerParticles);
  r.action("Activate_Bonus_Button", &BonusPanel_ViewPresenter::Activate_Bonus_Button);
  r.action("Avail_Bonus", &BonusPanel_ViewPresenter::Avail_Bonus);
  r.action("Close_Bonus_Panel", &BonusPanel_ViewPresenter::Close_Bonus_Panel);
}

void BonusPanel_ViewPresenter::on_start() {
  for (int i = 0; i < count_of(_bonusButtonList); ++i) {
    // Replaces any number set in the scene. An empty slot is skipped but still counts, so numbers
    // and positions stay equal.
    if (_bonusButtonList[i]) _bonusButtonList[i]->_bonusId = i;
  }
}

void BonusPanel_ViewPresenter::Activate_Bonus_Button(int buttonId) {
  log::debug("Activate Bonus called");
  const Ref<BonusButton> button = entry(_bonusButtonList, buttonId);
  if (!button) return;
  if (button->_bonusButton) button->_bonusButton->set_interactable(true);
  if (button->_bonusText) button->_bonusText->set_text(std::string{offer_label});
}

void BonusPanel_ViewPresenter::Avail_Bonus(Ref<Object> _bonusButton) {
  log::debug("Avail Bonus called");
  BonusButton* button = _bonusButton ? _bonusButton->get<BonusButton>() : nullptr;
  if (!button || !DailyBonusManager::Instance) return;
  const std::vector<BonusItem>& bonuses = DailyBonusManager::Instance->_dailyBonuses;
  if (!has_index(bonuses, button->_bonusId)) return log::debug("There is no bonus {}", button->_bonusId);
  // The amount comes from the button's number, so that number must match the bonus shown. The
  // button is disabled afterwards so that one offer pays once.
  _DataManager::add_coins(bonuses[button->_bonusId]._coinsReward);
  if (button->_bonusButton) button->_bonusButton->set_interactable(false);
  if (_coinShowerParticles) _coinShowerParticles->show();
}

}  // namespace game
