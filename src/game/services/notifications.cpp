/*
 * Starts the push service and keeps the reference time from which notification periods are
 * counted. GetTimeNSetNotification compares the stored time with the clock and leaves its result
 * in lasttime and NoOfNotificationsToSet; checkNotificationTime moves lasttime on and stores it.
 * The first must run before the second, which builds on the lasttime and currentTime it sets. Both
 * times are static and so shared between instances. The service's callbacks only write to the log.
 */
#include "game/services/notifications.hpp"

namespace game {
namespace {

using std::chrono::hours;

// Only the presence of this key is tested; its text is not read here.
constexpr std::string_view begun_key = "firstTime";

}  // namespace

static const Register<NotificationController> registered;

void NotificationController::describe(Reflection<NotificationController>& r) {
  using N = NotificationController;
  r.field("LocalNotifications", &N::LocalNotifications).field("RewardTypeList", &N::RewardTypeList);
  r.field("RewardCoins", &N::RewardCoins).field("duration", &N::duration);
  r.action("GetTimeNSetNotification", &N::GetTimeNSetNotification)
      .action("checkNotificationTime", &N::checkNotificationTime);
}

void NotificationController::on_start() {
  log::error("-------------- DateNow={}", format_date_time(local_clock::now()));
  push::service().set_log_levels(push::LogLevel::verbose, push::LogLevel::none);
}

void NotificationController::initPushServiceWithDisID(const std::string& appID, const std::string& senderId) {
  push::Service& service = push::service();
  service.start({appID, senderId, HandleNotificationReceived, HandleNotificationOpened});
  service.set_foreground_display(push::Display::Notification);
  service.permission_changed.add(*this, &NotificationController::PushService_permissionObserver);
  service.subscription_changed.add(*this, &NotificationController::PushService_subscriptionObserver);
  service.email_changed.add(*this, &NotificationController::PushService_emailSubscriptionObserver);
  log::debug("pushState.subscriptionStatus.subscribed : {}", to_text(service.subscription().subscribed));
  log::debug("pushState.subscriptionStatus.userId : {}", service.subscription().user_id);
  GetTimeNSetNotification();
}

void NotificationController::GetTimeNSetNotification() {
  const std::optional<DateTime> reference = stored_time(keyy);
  currentTime = local_clock::now();
  // A missing or unreadable time starts over like a first run, even with the key present.
  if (!settings::has(begun_key) || !reference) return begin_schedule();

  const TimeSpan ahead = *reference - currentTime;
  log::debug("hours={}", std::chrono::duration_cast<hours>(ahead).count() % 24);
  log::error("--------GetNSetNotifications diff={}::hours={}", span_text(ahead), total_hours(ahead));
  lasttime = *reference;
  // The duration must be positive because pull_schedule_closer divides by it. A reference above
  // zero and up to one period ahead meets neither branch and stands as stored.
  if (duration > 0 && total_hours(ahead) > duration) {
    pull_schedule_closer(total_hours(ahead));
  } else if (ahead <= TimeSpan::zero()) {
    // The reference has passed, so the full number is due and periods count from now.
    NoOfNotificationsToSet = TotalNotivationsCount;
    lasttime = currentTime;
  }
}

void NotificationController::begin_schedule() {
  log::debug("--------------- GetTimeNSetNotifications for firstTime");
  settings::set_string(begun_key, "false");
  NoOfNotificationsToSet = TotalNotivationsCount;
  store_time(keyy, lasttime = currentTime);
}

void NotificationController::pull_schedule_closer(double hours_ahead) {
  // The hours missing to the next whole period: 60 hours ahead with a duration of 48 gives 48 - 12
  // = 36. The outer remainder turns 48 into 0 when the hours are an exact multiple.
  const int extra = (duration - static_cast<int>(std::lrint(hours_ahead)) % duration) % duration;
  log::error("extraTime={}", extra);
  const int due = (duration * TotalNotivationsCount - static_cast<int>(hours_ahead)) / duration;
  // A reference beyond the full span can make due negative, so it is held at zero.
  // TotalNotivationsCount must not be negative, as clamp needs ordered bounds.
  NoOfNotificationsToSet = std::clamp(due, 0, TotalNotivationsCount);
  log::error("Notification setCount 22222={}", NoOfNotificationsToSet);
  // With one notification and those 60 hours, none is due and the time becomes now + 48 - 36 = 12
  // hours. Periods beyond the total are dropped, and the place within a period is kept.
  lasttime = currentTime + hours{duration * (TotalNotivationsCount - NoOfNotificationsToSet) - extra};
}

void NotificationController::checkNotificationTime(int NotificationsCount) {
  // Zero or less still moves one period; 2 with a duration of 48 moves 96 hours.
  for (int left = std::max(NotificationsCount, 1); left > 0; --left) {
    lasttime = nextTime = lasttime + hours{duration};
    log::debug("------ checkNotificationTime nextTime={}:::hours={}", format_date_time(nextTime),
               total_hours(nextTime - currentTime));
  }
  store_time(keyy, lasttime);
}

TimeSpan NotificationController::GetFromLastTimer() {
  log::debug("--Has keyy {}", to_text(settings::has(keyy)));
  // Negative while the stored reference lies in the future.
  return time_since_stored(keyy);
}

void NotificationController::GoToNextNotification() {
  // Steps first, then wraps: with three texts, index 2 becomes 3, which is out of range, and goes
  // back to 0.
  if (!has_index(LocalNotifications, ++NotificationIndex)) NotificationIndex = 0;
  settings::set_int("LastUsedNotificationID", NotificationIndex);
}

void NotificationController::HandleNotificationReceived(const push::Notification& notification) {
  log::debug("HandleNotificationReceived: {}", notification.body);
  log::debug("displayType: {}", name_of(notification.display));
  // The data is optional and has to be checked before it is dereferenced below.
  if (!notification.additional_data) return log::debug("[HandleNotificationReceived] Additional Data == null");
  log::debug("[HandleNotificationReceived] message {}, additionalData: {}", notification.body,
             push::to_json(*notification.additional_data));
}

void NotificationController::PushService_permissionObserver(const push::Change<push::Permission>& change) {
  log::debug("PERMISSION stateChanges.from.status: {}", name_of(change.from));
  log::debug("PERMISSION stateChanges.to.status: {}", name_of(change.to));
}

void NotificationController::PushService_subscriptionObserver(const push::Change<push::Subscription>& change) {
  log::debug("SUBSCRIPTION stateChanges: {} to {}", to_text(change.from.subscribed), to_text(change.to.subscribed));
  log::debug("SUBSCRIPTION stateChanges.to.userId: {}", change.to.user_id);
  log::debug("SUBSCRIPTION stateChanges.to.subscribed: {}", to_text(change.to.subscribed));
}

void NotificationController::PushService_emailSubscriptionObserver(
    const push::Change<push::EmailSubscription>& change) {
  log::debug("EMAIL stateChanges.from.status: {}, {}", change.from.user_id, change.from.address);
  log::debug("EMAIL stateChanges.to.status: {}, {}", change.to.user_id, change.to.address);
}

}  // namespace game
