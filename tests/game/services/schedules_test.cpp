/*
 * Runs the reward and notification schedules against a clock that the test moves by hand. The
 * fixture replaces the local clock with a lambda over its own time, and the code under test keeps
 * its progress in the settings store, so a test can move time or spoil a stored value between two
 * calls. The push test needs a frame instead: what is delivered is logged later.
 */
#include "game/services/daily/daily_coins.hpp"
#include "game/services/notifications.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;

class Schedules : public GameTest {
 protected:
  Schedules() {
    // The lambda reads the member at each call, so changing now moves the game's time at once.
    local_clock::replace([this] { return now; });
  }

  DateTime now = *parse_date_time("2026-01-31 09:00:00");
};

TEST_F(Schedules, EightDailyBonusesComeAWholeDayApart) {
  // The ninth round expects 0: after eight paid days nothing is due, although another whole day
  // has passed.
  for (const int coins : {1000, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 0}) {
    EXPECT_EQ(RCCoins::CheckDailyCoins(), coins);
    EXPECT_EQ(RCCoins::AddDailyCoins(), coins);
    EXPECT_EQ(RCCoins::AddDailyCoins(), 0) << "again within the second";
    now += 24h - 1min;
    EXPECT_EQ(RCCoins::AddDailyCoins(), 0);
    now += 1min;
  }
  EXPECT_EQ(RCCoins::GetCurrentDay(), 8);
}

TEST_F(Schedules, ADailyBonusSurvivesAClockSetBackAndBadStoredValues) {
  RCCoins::AddDailyCoins();
  now -= 72h;
  EXPECT_EQ(RCCoins::AddDailyCoins(), 0);
  // An unreadable claim time does not block the bonus, and the second day's 2000 is paid. A stored
  // day of -4 then falls back to the first day's 1000.
  settings::set_string("RCcoins", "last Tuesday");
  EXPECT_EQ(RCCoins::AddDailyCoins(), 2000);
  settings::set_int("BikeDay", -4);
  now += 24h;
  EXPECT_EQ(RCCoins::AddDailyCoins(), 1000);
}

TEST_F(Schedules, EachNewHighestLevelIsAwardedOnce) {
  // The amount follows the number of awards so far, not the level: 10 is the third new highest and
  // earns 2000, and 3 after it earns nothing.
  for (const auto& [level, coins] : {std::pair{0, 0}, {1, 1000}, {1, 0}, {2, 1500}, {10, 2000}, {3, 0}, {11, 2500}}) {
    EXPECT_EQ(RCCoins::AddLevelCoins(level), coins) << level;
  }
}

TEST_F(Schedules, TheNotificationScheduleFollowsItsStoredReferenceTime) {
  load("<object><NotificationController/></object>");
  auto& controller = the<NotificationController>();
  for (const char* before : {"never run", "unreadable"}) {
    controller.GetTimeNSetNotification();
    EXPECT_EQ(settings::get_string("NotificationTime"), "2026-01-31 09:00:00") << before;
    settings::set_string("NotificationTime", "soon");
  }

  constexpr int untouched = -1;
  // Up to 48 hours ahead the reference is kept; beyond that 48 hours come off, so 60h gives 12h. A
  // time in the past gives now, with one notification due.
  for (const auto& [ahead, due, reference] :
       {std::tuple{10h, untouched, 10h}, {48h, untouched, 48h}, {60h, 0, 12h}, {96h, 0, 48h}, {-5h, 1, 0h}}) {
    store_time("NotificationTime", now + ahead);
    controller.NoOfNotificationsToSet = untouched;
    controller.GetTimeNSetNotification();
    EXPECT_EQ(controller.NoOfNotificationsToSet, due) << ahead.count();
    EXPECT_EQ(NotificationController::lasttime, now + reference) << ahead.count();
    EXPECT_EQ(stored_time("NotificationTime"), now + ahead);
  }
  controller.checkNotificationTime(3);
  controller.checkNotificationTime(0);
  // The -5h case left the reference at now, so the two calls together account for the four 48-hour
  // steps.
  EXPECT_EQ(NotificationController::GetFromLastTimer(), -4 * 48h);
}

TEST_F(Schedules, PushEventsAreLoggedOnALaterFrameAndTextsGoRound) {
  load(R"(<object><NotificationController LocalNotifications="a, b"/></object>)");
  auto& controller = the<NotificationController>();
  controller.initPushServiceWithDisID("app", "sender");
  debug_lines.clear();
  push::LocalService::instance().deliver({"Ride!", push::Data{{"say", "\"go\""}}});
  push::LocalService::instance().subscribe("user7");
  EXPECT_THAT(debug_lines, IsEmpty());
  frames();
  EXPECT_THAT(debug_lines,
              testing::IsSupersetOf(
                  {"displayType: Notification",
                   R"([HandleNotificationReceived] message Ride!, additionalData: {"say":"\u0022go\u0022"})",
                   "PERMISSION stateChanges.to.status: Authorized", "SUBSCRIPTION stateChanges.to.userId: user7"}));
  // With two texts the index wraps, and the first step already goes to 1.
  for (const int index : {1, 0, 1}) {
    controller.GoToNextNotification();
    EXPECT_EQ(settings::get_int("LastUsedNotificationID"), index);
  }
}

}  // namespace
}  // namespace game
