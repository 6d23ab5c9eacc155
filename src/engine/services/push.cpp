/*
 * Stands in for a push service by posting notifications and subscriptions as deliveries, and
 * writes notification data as a JSON object.
 */
#include "engine/services/push.hpp"

#include <fmt/format.h>

#include "engine/services/deliveries.hpp"

namespace engine::push {
namespace {

std::string json_text(std::string_view text) {
  std::string result = "\"";
  for (const char letter : text) {
    const bool is_special = letter == '"' || letter == '\\' || (letter >= 0 && letter < ' ');
    result += is_special ? fmt::format("\\u{:04x}", int{letter}) : std::string(1, letter);
  }
  return result + '"';
}

}  // namespace

Service& service() { return LocalService::instance(); }

LocalService& LocalService::instance() {
  static LocalService local;
  return local;
}

void LocalService::deliver(Notification notification) {
  // Fixed now, so a later change of display does not affect this notification.
  notification.display = display_;
  deliveries::post([this, notification] {
    if (setup_.on_received) setup_.on_received(notification);
  });
}

void LocalService::subscribe(std::string user_id) {
  deliveries::post([this, now = Subscription{true, std::move(user_id)}] {
    permission_changed.raise({Permission::NotDetermined, Permission::Authorized});
    // Braces evaluate left to right: `from` gets the old subscription, and the new one is stored
    // before listeners run.
    subscription_changed.raise({std::exchange(subscription_, now), now});
  });
}

std::string to_json(const Data& data) {
  std::vector<std::string> members;
  for (const auto& [key, value] : data) members.push_back(json_text(key) + ":" + json_text(value));
  return fmt::format("{{{}}}", fmt::join(members, ","));
}

}  // namespace engine::push
