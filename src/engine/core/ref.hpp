#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

namespace engine {

/// Base of everything that a `Ref` can point at.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked() = default;
  ~Tracked() { *alive_ = false; }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Following an empty `Ref` throws this. The frame catches it, reports the behaviour at fault and goes on.
struct EmptyRef : std::logic_error {
  EmptyRef() : std::logic_error("an empty reference was used") {}
};

/// A checked weak handle: it reads as empty once its target is destroyed. `T` may be only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), alive_(target ? static_cast<const Tracked*>(target)->alive_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  T& operator*() const { return get() ? *target_ : throw EmptyRef{}; }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return get() != nullptr; }
  /// True also when the target has since been destroyed.
  bool was_set() const { return target_ != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace engine
