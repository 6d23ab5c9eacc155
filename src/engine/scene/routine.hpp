#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/scene/component.hpp"

namespace engine {

/// What a routine can `co_await`.
struct Wait {
  enum class For { next_frame, end_of_frame, game_time, real_time };
  For kind = For::next_frame;
  double until = 0;
};

Wait next_frame();
Wait end_of_frame();
Wait seconds(float game_seconds);
Wait real_seconds(float real_seconds);

/// A coroutine that waits across frames; `Behaviour::start` runs it. Take its parameters by value, and write it as a
/// member function, not as a lambda with captures: it outlives the call that made it.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;
    /// The component whose member function this is. The routine ends with it, whoever runs it.
    Ref<const Component> subject;
    std::exception_ptr problem;

    promise_type() = default;
    // GCC 12 passes over plainer spellings of this constructor.
    template <class Self, class... Rest>
    explicit promise_type(Self& self, Rest&&...) {
      if constexpr (std::derived_from<std::remove_cvref_t<Self>, Component>)
        subject = static_cast<const Component&>(self);
    }

    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { problem = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool is_over() const;
  const Wait& wait() const { return handle_.promise().wait; }
  /// Runs to the next wait, and passes on what the routine throws.
  void resume();

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
