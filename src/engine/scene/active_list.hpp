#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/placed_list.hpp"

namespace engine {

/// The running components of one kind, visited in their order. They may join and leave during a visit; those that
/// join wait for the next one.
template <class T>
class ActiveList {
 public:
  void add(T& item, size_t& place) {
    items_.add(item, place);
    untidy_ = true;
  }

  void remove(T& item, size_t place) {
    items_.remove(item, place);
    untidy_ = true;
  }

  template <class Visit>
  void for_each(Visit&& visit) {
    const Visiting visiting{*this};
    items_.for_each(visit);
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
      if (list.visits_++ == 0 && std::exchange(list.untidy_, false)) list.items_.sweep(&T::order);
    }
    ~Visiting() { --list.visits_; }
  };

  PlacedList<T> items_;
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
    running.add(static_cast<T&>(*this), place_);
  }
  void leave_frame() override {
    running.remove(static_cast<T&>(*this), place_);
    Base::leave_frame();
  }

 private:
  size_t place_ = 0;
};

}  // namespace engine
