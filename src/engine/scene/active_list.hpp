#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

/// The running components of one kind, visited in their order. They may join and leave during a visit; those that
/// join wait for the next one.
template <class T>
class ActiveList {
 public:
  void add(T& item) {
    items_.push_back(&item);
    untidy_ = true;
  }

  void remove(T& item) {
    if (const auto found = std::ranges::find(items_, &item); found != items_.end()) *found = nullptr;
    untidy_ = true;
  }

  template <class Visit>
  void for_each(Visit&& visit) {
    const Visiting visiting{*this};
    for (size_t i = 0, count = items_.size(); i < count; ++i) {
      if (items_[i]) visit(*items_[i]);
    }
  }

  std::vector<T*> snapshot() {
    std::vector<T*> copy;
    for_each([&](T& item) { copy.push_back(&item); });
    return copy;
  }

 private:
  struct Visiting {
    ActiveList& list;

    explicit Visiting(ActiveList& visited) : list(visited) {
      if (list.visits_++ == 0 && std::exchange(list.untidy_, false)) {
        std::erase(list.items_, nullptr);
        std::ranges::sort(list.items_, {}, [](const T* item) { return item->order(); });
      }
    }
    ~Visiting() { --list.visits_; }
  };

  std::vector<T*> items_;
  int visits_ = 0;
  bool untidy_ = false;
};

/// Base of a component kind that an engine system visits: `Listed<Camera>::running` holds the running cameras.
template <class T, class Base>
class Listed : public Base {
 public:
  static inline ActiveList<T> running;

 protected:
  void join_frame() override {
    Base::join_frame();
    running.add(static_cast<T&>(*this));
  }
  void leave_frame() override {
    running.remove(static_cast<T&>(*this));
    Base::leave_frame();
  }
};

}  // namespace engine
