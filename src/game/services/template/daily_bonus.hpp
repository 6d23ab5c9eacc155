#pragma once

#include "game/prelude.hpp"

namespace game {

enum class eDay { Day_1, Day_2, Day_3, Day_4, Day_5 };

/// One coin bonus of the list, and whether it has been offered.
struct BonusItem {
  int id = 0;
  bool _useBonus = false;
  eDay _dayForBonus = eDay::Day_1;
  int _coinsReward = 0;
  bool _bonusGiven = false;

  static void describe(Reflection<BonusItem>& r);
  void Set_Data();
  void Save_Item();
};

/// The list of bonuses; it numbers them and reads which have been offered. It brings its day rule along.
class DailyBonusManager final : public Behaviour {
 public:
  static inline Ref<DailyBonusManager> Instance;

  bool _useDailyBonus = false;           ///< cleared for the run once nothing is left to give
  std::vector<BonusItem> _dailyBonuses;  ///< five in the menu

  static void describe(Reflection<DailyBonusManager>& r);

 private:
  void on_create() override;
};

class BonusPanel_ViewPresenter;

/// Offers the next bonus when the scene starts a whole day or more after its previous start.
class DailyBonus final : public Behaviour {
 public:
  static constexpr std::string_view GAME_LAST_OPENED = "GAME_LAST_OPENED", UNLOCK_ITEM_INDEX = "UNLOCK_ITEM_INDEX",
                                    UNLOCK_DELAY = "UNLOCK_DELAY", REWARD_TYPE = "REWARD_TYPE";
  enum class RewardType { coins, items };

  static inline Ref<DailyBonus> instance;

  int unlockIndex = 0, unlockDelay = 1;
  Ref<BonusPanel_ViewPresenter> BonusPanel;
  Ref<Object> _bonusPanelObject;

  static void describe(Reflection<DailyBonus>& r);
  /// Finds it, and runs its check, when first asked.
  static DailyBonus* Instance();

  void InitializeDailyLoginBonus();
  void Fetch_Bonus();
  void Give_Bonus();
  std::optional<std::string> CheckDailyBonus() const { return {}; }
  void ShowDailyBonusPopUp() {}
  void SaveDailyBonusState() const;
  void LoadDailyBonusState();
  void saveCurrentTime() const;
  /// Whole days since the stored time; none when it lies ahead.
  int64_t Check_Time() const;

 private:
  void on_start() override;
  void Show_Bonus(BonusItem& item);
  /// The manager's list, which this works on.
  static std::vector<BonusItem>& bonusItems();
  /// The stored time; an unreadable one counts as missing.
  static DateTime last_opened(DateTime now);
};

/// One button of the bonus panel.
class BonusButton final : public Behaviour {
 public:
  int _bonusId = 0;
  Ref<Button> _bonusButton;
  Ref<Text> _bonusText;

  static void describe(Reflection<BonusButton>& r);

 private:
  void on_create() override;
};

/// The panel of the offered bonus: its button becomes clickable, and a click pays the bonus.
class BonusPanel_ViewPresenter final : public Behaviour {
 public:
  std::vector<Ref<BonusButton>> _bonusButtonList;
  Ref<Object> _coinShowerParticles;

  static void describe(Reflection<BonusPanel_ViewPresenter>& r);

  void Activate_Bonus_Button(int buttonId);
  /// A button whose number is no bonus of the list pays nothing.
  void Avail_Bonus(Ref<Object> _bonusButton);
  void Close_Bonus_Panel() { object().hide(); }

 private:
  void on_start() override;
};

}  // namespace game
