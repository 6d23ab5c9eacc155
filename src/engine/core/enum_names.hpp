#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of a scoped enumeration's values -1 to 62, as the compiler spells them.
namespace engine {
namespace detail {

inline constexpr int lowest_value = -1;

template <auto Value>
constexpr std::string_view spelling_of() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Value = "));
  text = text.substr(0, text.find_first_of(";]"));
  text.remove_prefix(text.find_last_of(":) ") + 1);
  return text.front() == '-' || (text.front() >= '0' && text.front() <= '9') ? std::string_view{} : text;
}

template <class Enum, int... Values>
constexpr auto spellings_of(std::integer_sequence<int, Values...>) {
  return std::array{spelling_of<static_cast<Enum>(Values + lowest_value)>()...};
}

}  // namespace detail

/// Empty for a value without a name.
template <class Enum>
inline constexpr auto enum_names = detail::spellings_of<Enum>(std::make_integer_sequence<int, 64>{});

template <class Enum>
constexpr std::string_view name_of(Enum value) {
  return enum_names<Enum>.at(static_cast<int>(value) - detail::lowest_value);
}

/// A hyphen may stand for an underscore.
template <class Enum>
constexpr std::optional<Enum> enum_named(std::string_view text) {
  const auto same_letter = [](char name, char given) { return name == given || (name == '_' && given == '-'); };
  for (int at = 0; std::cmp_less(at, enum_names<Enum>.size()) && !text.empty(); ++at) {
    if (std::ranges::equal(enum_names<Enum>[at], text, same_letter))
      return static_cast<Enum>(at + detail::lowest_value);
  }
  return {};
}

}  // namespace engine
