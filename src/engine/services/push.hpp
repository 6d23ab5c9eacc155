#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/event.hpp"

/// What the game asks of a push-notification service. `LocalService` stands in for it.
namespace engine::push {

enum class LogLevel { none, verbose };
enum class Display { None, InAppAlert, Notification };
enum class Permission { NotDetermined, Denied, Authorized };

using Data = std::map<std::string, std::string>;

struct Notification {
  std::string body;
  std::optional<Data> additional_data;
  Display display = Display::None;
};

struct Subscription {
  bool subscribed = false;
  std::string user_id;
};

struct EmailSubscription {
  std::string user_id, address;
};

template <class State>
struct Change {
  State from, to;
};

class Service {
 public:
  struct Setup {
    std::string app_id, sender_id;
    std::function<void(const Notification&)> on_received, on_opened;
  };

  Event<const Change<Permission>&> permission_changed;
  Event<const Change<Subscription>&> subscription_changed;
  Event<const Change<EmailSubscription>&> email_changed;

  virtual ~Service() = default;
  virtual void set_log_levels(LogLevel in_log, LogLevel on_screen) = 0;
  virtual void start(Setup setup) = 0;
  /// How a notification that arrives while the game is in front is shown.
  virtual void set_foreground_display(Display display) = 0;
  virtual Subscription subscription() const = 0;
};

/// On the device: nobody is subscribed, and nothing arrives unless it is handed in here.
class LocalService final : public Service {
 public:
  static LocalService& instance();
  void deliver(Notification notification);
  void subscribe(std::string user_id);

  void set_log_levels(LogLevel, LogLevel) override {}
  void start(Setup setup) override { setup_ = std::move(setup); }
  void set_foreground_display(Display display) override { display_ = display; }
  Subscription subscription() const override { return subscription_; }

 private:
  Setup setup_;
  Display display_ = Display::InAppAlert;
  Subscription subscription_;
};

Service& service();
std::string to_json(const Data& data);

}  // namespace engine::push
