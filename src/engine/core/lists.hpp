#pragma once

#include <iterator>
#include <utility>

// Bounded access to lists whose length comes from a scene and whose index may come from stored settings.
namespace engine {

template <class List>
constexpr bool has_index(const List& list, int index) {
  return index >= 0 && std::cmp_less(index, std::size(list));
}

template <class List>
constexpr int count_of(const List& list) {
  return static_cast<int>(std::size(list));
}

/// The entry, or an empty value when there is none.
template <class List>
constexpr typename List::value_type entry(const List& list, int index) {
  return has_index(list, index) ? list[index] : typename List::value_type{};
}

template <class List>
constexpr typename List::value_type entry_or_first(const List& list, int index) {
  return entry(list, has_index(list, index) ? index : 0);
}

}  // namespace engine
