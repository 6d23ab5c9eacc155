#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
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
template <class... Args>
class Event {
 public:
  template <class T, class Base>
  void add(T& listener, void (Base::*method)(Args...)) {
    std::erase_if(handlers_, [](const Handler& handler) { return !handler.listener; });
    handlers_.push_back({Ref<const Tracked>{listener}, MethodId{method},
                         [&listener, method](Args... args) { (listener.*method)(args...); }});
  }

  /// Takes out the latest matching entry.
  template <class T, class Base>
  void remove(T& listener, void (Base::*method)(Args...)) {
    const auto found = std::find_if(handlers_.rbegin(), handlers_.rend(), [&](const Handler& handler) {
      return handler.listener.get() == &listener && handler.method == MethodId{method};
    });
    if (found != handlers_.rend()) handlers_.erase(std::next(found).base());
  }

  void raise(Args... args) const {
    for (const Handler& handler : std::vector{handlers_}) {
      if (handler.listener) handler.call(args...);
    }
  }

 private:
  struct Handler {
    Ref<const Tracked> listener;
    MethodId method;
    std::function<void(Args...)> call;
  };
  std::vector<Handler> handlers_;
};

}  // namespace engine
