/*
 * Tests the daily bonus and the rating panel by building small scenes from markup and calling
 * their components directly. The bonus tests fix the clock, start the scene, and then look at the
 * panel, its day buttons and the stored settings. Settings carry over from one start to the next
 * inside a test, so a later start sees what an earlier one stored. The rating test steps the
 * game's own time instead.
 */
#include "game/foundation/storage/data_manager.hpp"
#include "game/level_play/template/hud.hpp"
#include "game/services/template/daily_bonus.hpp"
#include "game/services/template/rate_panel.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;

// The replaced clock outlives a scene, so the destructor takes it away again, even after a failed
// check, and later tests do not inherit a fixed time.
class TruckBonus : public GameTest {
 protected:
  ~TruckBonus() override { local_clock::replace({}); }

  /// Starts the bonus scene at that time.
  void start_at(DateTime time) {
    // The clock has to be fixed before the load, because the scene reads the time as it starts.
    // The panel and its buttons begin switched off, so whatever is on afterwards was switched on
    // by the bonus code.
    local_clock::replace([time] { return time; });
    load(R"(<object name="Data"><_DataManager/></object>
            <object name="Bonus"><DailyBonusManager _useDailyBonus="true">
              <_dailyBonuses _useBonus="true" _coinsReward="100"/><_dailyBonuses _useBonus="false" _coinsReward="150"/>
              <_dailyBonuses _useBonus="true" _coinsReward="200"/></DailyBonusManager>
              <DailyBonus BonusPanel="/Canvas/Panel" _bonusPanelObject="/Canvas/Panel"/></object>
            <object name="Canvas"><Canvas/><object name="Panel" active="false">
              <BonusPanel_ViewPresenter _bonusButtonList="Day0, Day1, Day2"/>
              <repeat count="3"><object name="Day{i}" size="100"><Button interactable="false"/><BonusButton/>
                <object name="Label" size="100 20"><Text text="Day"/></object></object></repeat>
            </object></object>)");
  }
  static bool is_offered(int day) { return object("Day" + std::to_string(day)).require<Button>().interactable; }

  const DateTime monday = *parse_date_time("2026-02-02 09:00:00");
};

TEST_F(TruckBonus, TheFirstStartGivesNothingAndADayLaterTheNextBonusInUseIsOffered) {
  start_at(monday);
  EXPECT_FALSE(object("Panel").is_active());
  EXPECT_EQ(settings::get_string(DailyBonus::GAME_LAST_OPENED), "2026-02-02 09:00:00");
  settings::set_int("BONUS_0", 1);
  start_at(monday + 23h + 59min);
  EXPECT_FALSE(object("Panel").is_active());
  // This start is 72 hours after the second and almost 96 after the first, so a day has passed by
  // either. Bonus 0 is marked as given and 1 is out of use, which leaves 2.
  start_at(monday + 23h + 59min + 3 * 24h);
  EXPECT_TRUE(object("Panel").is_active());
  EXPECT_FALSE(is_offered(0) || is_offered(1));
  EXPECT_TRUE(is_offered(2));
  EXPECT_EQ(object("Day2").find_child("Label")->require<Text>().text, "Click to avail Bonus");
  // The offer itself marks the bonus as given; the coins come only with Avail_Bonus below.
  EXPECT_EQ(settings::get_int("BONUS_2"), 1);
  EXPECT_EQ(settings::get_int("BONUS_1"), 0);
  EXPECT_EQ(settings::get_int(_DataManager::_totalBonusPrefs), 1);

  the<BonusPanel_ViewPresenter>().Avail_Bonus(object("Day2"));
  EXPECT_EQ(settings::get_int(_DataManager::COINS_PREFS), 200);
  EXPECT_FALSE(is_offered(2));
}

TEST_F(TruckBonus, WithEveryBonusGivenNoneIsOfferedForTheRestOfTheRun) {
  settings::set_int("BONUS_0", 1);
  settings::set_int("BONUS_2", 1);
  // A month-old time rules out the daily wait as the reason for the closed panel.
  settings::set_string(DailyBonus::GAME_LAST_OPENED, "2026-01-01 09:00:00");
  start_at(monday);
  EXPECT_FALSE(object("Panel").is_active());
  EXPECT_FALSE(DailyBonusManager::Instance->_useDailyBonus);
}

// An unreadable time counts as none, and the clock set back counts as no time at all.
TEST_F(TruckBonus, AnUnreadableOrFutureTimeGivesNothingAndIsReplaced) {
  // Read day first, the first text would lie 48 hours before the start, long enough for a bonus,
  // so the closed panel shows that it was not read.
  for (const std::string stored : {"31/01/2026 09:00", "2027-01-01 09:00:00"}) {
    settings::set_string(DailyBonus::GAME_LAST_OPENED, stored);
    start_at(monday);
    EXPECT_FALSE(object("Panel").is_active()) << stored;
    EXPECT_EQ(settings::get_string(DailyBonus::GAME_LAST_OPENED), "2026-02-02 09:00:00");
  }
}

TEST_F(TruckBonus, AButtonOfNoBonusPaysNothing) {
  start_at(monday);
  object("Day1").require<BonusButton>()._bonusId = 7;
  // Switched on by hand, as the scene leaves it off. A button that pays goes off, so staying on
  // shows that nothing was taken.
  object("Day1").require<Button>().set_interactable(true);
  the<BonusPanel_ViewPresenter>().Avail_Bonus(object("Day1"));
  EXPECT_EQ(settings::get_int(_DataManager::COINS_PREFS), 0);
  EXPECT_TRUE(is_offered(1));
}

using TruckRating = GameTest;

TEST_F(TruckRating, ARatingDimsTheStarsAboveItAndIsNotAskedForAgain) {
  load(R"(<object name="Data"><_DataManager/></object>
          <object name="UI"><_UIController Rate_US_Panel="Rate" _samplePanelPosition="On" _sampleAwayPosition="Off"/><Canvas/>
            <object name="On"/><object name="Off" at="0 1400"/>
            <object name="Rate"><ratursScript star="ui/icons/lock" Stars="Stars/*" Message="Thanks"/>
              <object name="Stars"><repeat count="5"><object name="Star{i}" size="20"><Image sprite="ui/icons/star"/><Button/></object></repeat></object>
              <object name="Thanks" active="false"/></object></object>)");
  game_time::set_scale(0);
  // Ratings count from zero: 2 keeps stars 0, 1 and 2 and gives 3 and 4 the lock picture.
  the<ratursScript>().RateUs(2);
  EXPECT_EQ(game_time::scale(), 1);
  EXPECT_EQ(settings::get_int(_DataManager::_rateUsPrefsKey), 1);
  for (int star = 0; star < 5; ++star) {
    const Asset<Picture> expected = Picture::load(star > 2 ? "ui/icons/lock" : "ui/icons/star");
    EXPECT_EQ(object("Star" + std::to_string(star)).require<Image>().sprite, expected) << star;
  }
  EXPECT_TRUE(object("Thanks").is_active());
  wait(0.5f);
  EXPECT_GT(object("Rate").position().y, object("On").position().y + 100);
  // The fail panel that follows stops time again; the message waits for two seconds of it.
  for (int frame = 0; frame < 100; ++frame) {
    game_time::set_scale(1);
    frames();
  }
  EXPECT_FALSE(object("Thanks").is_active());
}

}  // namespace
}  // namespace game
