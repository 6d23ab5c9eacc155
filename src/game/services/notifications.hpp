#pragma once

#include "engine/services/push.hpp"
#include "game/prelude.hpp"
#include "game/services/stored_time.hpp"

namespace game {

/// Connects to the push service and keeps the reference time of a notification schedule. It puts no notification
/// on the device.
class NotificationController final : public Behaviour {
 public:
  enum class RewardType { None, Coins, DiscountUpgrades, DiscountLevels, NoAds };

  static inline Ref<NotificationController> instance;
  static constexpr std::string_view keyy = "NotificationTime";
  static inline DateTime lasttime, currentTime;

  std::vector<std::string> LocalNotifications;
  std::vector<RewardType> RewardTypeList;
  std::vector<int> RewardCoins;
  int duration = 48;  ///< hours between two notifications
  std::string PushServiceAppID, PushSenderID;
  int NotificationIndex = 0;
  DateTime nextTime;
  int NoOfNotificationsToSet = 0;
  int TotalNotivationsCount = 1;

  static void describe(Reflection<NotificationController>& r);

  void initPushServiceWithDisID(const std::string& appID, const std::string& senderId);
  /// Works out how many notifications are due, and where the reference time lies. Only the first run stores it.
  void GetTimeNSetNotification();
  /// Moves the reference time on by that many periods, one at least, and stores it.
  void checkNotificationTime(int NotificationsCount);
  static TimeSpan GetFromLastTimer();
  void GoToNextNotification();

  static void HandleNotificationReceived(const push::Notification& notification);
  static void HandleNotificationOpened(const push::Notification&) {}
  void PushService_permissionObserver(const push::Change<push::Permission>& change);
  void PushService_subscriptionObserver(const push::Change<push::Subscription>& change);
  void PushService_emailSubscriptionObserver(const push::Change<push::EmailSubscription>& change);

  void initPushServiceLocally() {}
  void sendTestNotification(int /*TimeValue*/) {}
  void SetNotification(int /*NotificationsCount*/) {}

 private:
  void on_create() override { instance = this; }
  void on_start() override;
  void begin_schedule();
  void pull_schedule_closer(double hours_ahead);
};

}  // namespace game
