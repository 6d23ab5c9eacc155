#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

/// Pointers in the order they joined. Each member keeps its own place in the list, so that leaving takes the same time
/// however long the list is: it leaves a blank, which `sweep` closes at a moment when nothing walks the list.
template <class T>
class PlacedList {
 public:
  void add(T& item, size_t& place) {
    place = entries_.size();
    entries_.push_back({&item, &place});
  }
  /// Nothing happens to an item that is not in the list.
  void remove(const T& item, size_t place) {
    if (place >= entries_.size() || entries_[place].item != &item) return;
    entries_[place].item = nullptr;
    ++blanks_;
  }

  /// Closes the blanks and puts the members in the order of their keys.
  template <class Key>
  void sweep(Key&& key) {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.item; });
    std::ranges::sort(entries_, {}, [&](const Entry& entry) { return std::invoke(key, *entry.item); });
    renumber();
  }
  /// Closes the blanks, keeping the order.
  void sweep() {
    if (blanks_ == 0) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.item; });
    renumber();
  }

  /// Those that join during the visit wait for the next one; those that leave are passed over.
  template <class Visit>
  void for_each(Visit&& visit) const {
    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (T* item = entries_[i].item) visit(*item);
    }
  }
  template <class Test>
  bool any_of(Test&& test) const {
    return std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.item && test(*entry.item); });
  }

 private:
  struct Entry {
    T* item;
    size_t* place;
  };

  void renumber() {
    for (size_t i = 0; i < entries_.size(); ++i) *entries_[i].place = i;
    blanks_ = 0;
  }

  std::vector<Entry> entries_;
  size_t blanks_ = 0;
};

}  // namespace engine
