#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

/// The identity of a member function, comparable across classes.
class MethodId {
 public:
  MethodId() = default;
  template <class Method>
  explicit MethodId(Method method) {
    static_assert(sizeof method <= sizeof bytes_);
    std::memcpy(bytes_.data(), &method, sizeof method);
  }
  bool operator==(const MethodId&) const = default;

 private:
  std::array<std::byte, 2 * sizeof(void*)> bytes_{};
};

/// Calls its listeners in the order they were added. A listener may be added twice, and one that has been destroyed
/// is passed over. Changes made while the event is raised count from the next time.
///
/// Adding and removing take the same time however many listeners there are, so that a scene of thousands of them
/// comes and goes in time that grows with their number.
template <class... Args>
class Event {
 public:
  template <class T, class Base>
  void add(T& listener, void (Base::*method)(Args...)) {
    const Tracked& target = listener;
    places_[&target].push_back(next_serial_);
    handlers_.push_back({next_serial_++, Ref<const Tracked>{target}, MethodId{method},
                         [&listener, method](Args... args) { (listener.*method)(args...); }});
    if (handlers_.size() >= 2 * tidy_size_) tidy();
  }

  /// Takes out the latest matching entry.
  template <class T, class Base>
  void remove(T& listener, void (Base::*method)(Args...)) {
    const Tracked& target = listener;
    const auto found = places_.find(&target);
    if (found == places_.end()) return;
    std::vector<uint64_t>& serials = found->second;
    for (size_t i = serials.size(); i-- > 0;) {
      Handler* handler = entry(serials[i]);
      // An entry of a listener destroyed earlier at the same address is older than any of this one's.
      if (handler && handler->listener.get() == &target && handler->method != MethodId{method}) continue;
      serials.erase(serials.begin() + static_cast<std::ptrdiff_t>(i));
      if (!handler || handler->listener.get() != &target) continue;
      handler->listener = nullptr;
      break;
    }
    if (serials.empty()) places_.erase(found);
  }

  void raise(Args... args) const {
    for (const Handler& handler : std::vector{handlers_}) {
      if (handler.listener) handler.call(args...);
    }
  }

 private:
  struct Handler {
    uint64_t serial;
    Ref<const Tracked> listener;
    MethodId method;
    std::function<void(Args...)> call;
  };

  Handler* entry(uint64_t serial) {
    const auto found = std::ranges::lower_bound(handlers_, serial, {}, &Handler::serial);
    return found != handlers_.end() && found->serial == serial ? &*found : nullptr;
  }

  /// Drops removed entries and those of destroyed listeners.
  void tidy() {
    std::erase_if(handlers_, [](const Handler& handler) { return !handler.listener; });
    places_.clear();
    for (const Handler& handler : handlers_) places_[handler.listener.get()].push_back(handler.serial);
    tidy_size_ = std::max(handlers_.size(), smallest_tidy_size);
  }

  static constexpr size_t smallest_tidy_size = 8;

  /// In the order they were added, which is that of their serials.
  std::vector<Handler> handlers_;
  /// The serials of each listener's entries, oldest first.
  std::unordered_map<const Tracked*, std::vector<uint64_t>> places_;
  uint64_t next_serial_ = 0;
  size_t tidy_size_ = smallest_tidy_size;
};

}  // namespace engine
