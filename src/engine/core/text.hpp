#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/core/math.hpp"

// Text forms of values. None of them depends on the locale.
namespace engine {

/// Seven significant digits, as `%.7G`.
std::string to_text(float value);
std::string to_text(int value);
/// "True" or "False".
std::string to_text(bool value);
/// "(1.0, 2.5, 0.0)"
std::string to_text(Vec3 value);

std::string_view trimmed(std::string_view text);
std::string lower_case(std::string_view text);
std::string upper_case(std::string_view text);
/// Keeps empty pieces; an empty text has no pieces.
std::vector<std::string_view> split(std::string_view text, char separator);
std::vector<std::string_view> words(std::string_view text);
std::u32string decode_utf8(std::string_view text);
/// The first `letters` code points.
std::string_view utf8_prefix(std::string_view text, size_t letters);

std::string encode_base64(std::span<const uint8_t> bytes);
std::optional<std::vector<uint8_t>> decode_base64(std::string_view text);

namespace detail {
bool read(std::string_view text, bool& value);
bool read(std::string_view text, int& value);
bool read(std::string_view text, float& value);
bool read(std::string_view text, std::string& value);
bool read(std::string_view text, Vec2& value);
bool read(std::string_view text, Vec3& value);
bool read(std::string_view text, Rect& value);
bool read(std::string_view text, Colour& value);

template <class Enum>
requires std::is_enum_v<Enum>
bool read(std::string_view text, Enum& value) {
  const auto named = enum_named<Enum>(trimmed(text));
  if (named) value = *named;
  return named.has_value();
}
}  // namespace detail

template <class T>
concept Parsable = requires(T value) {
  detail::read(std::string_view{}, value);
};

/// Reads the whole text or nothing. Numbers must be finite. Vectors are numbers apart by blanks: one number fills
/// every axis, and a missing z is 0. Colours are "#RRGGBB" or "#RRGGBBAA", optionally followed by an opacity.
template <Parsable T>
std::optional<T> parse(std::string_view text) {
  T value{};
  if (!detail::read(text, value)) return {};
  return value;
}

}  // namespace engine
