/*
 * Turns values into text and text into values, and handles UTF-8 and base64. The detail::read
 * overloads do the work of parse: trimmed and words cut the text, read_number converts one piece
 * and insists on using all of it, and read_numbers serves the vectors and rects. A failed read may
 * still have changed its value, which parse hides by returning nothing. Functions that return
 * views copy no characters, so their results last only as long as the caller's text.
 */
#include "engine/core/text.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view blanks = " \t\r\n";
constexpr std::string_view base64_digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bytes after the first in a UTF-8 sequence have the form 10xxxxxx.
bool continues_a_letter(char byte) { return (byte & 0xC0) == 0x80; }

template <class Number, class... Format>
bool read_number(std::string_view text, Number& value, Format... format) {
  text = trimmed(text);
  // from_chars refuses a leading plus, so one is dropped here. The text +-5 keeps its plus and
  // fails, instead of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
  return error == std::errc{} && end == text.data() + text.size();
}

/// Answers how many numbers there were, or 0 when the text holds anything else or too many.
size_t read_numbers(std::string_view text, std::span<float> numbers) {
  const auto parts = words(text);
  if (parts.size() > numbers.size()) return 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!detail::read(parts[i], numbers[i])) return 0;
  }
  return parts.size();
}

std::string shifted_letters(std::string_view text, char first, char target) {
  std::string result{text};
  for (char& letter : result) {
    // Only the 26 ASCII letters change; the bytes of longer UTF-8 sequences fall outside the range
    // and pass through.
    if (letter >= first && letter < first + 26) letter = static_cast<char>(letter - first + target);
  }
  return result;
}

}  // namespace

std::string to_text(float value) { return fmt::format("{:.7G}", value); }
std::string to_text(int value) { return std::to_string(value); }
std::string to_text(bool value) { return value ? "True" : "False"; }
std::string to_text(Vec3 value) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", value.x, value.y, value.z); }

std::string_view trimmed(std::string_view text) {
  // In a text of blanks alone nothing is found, so min removes all of it. The search in the next
  // line then gives npos, and npos + 1 wraps to 0, a valid length for the empty view.
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string lower_case(std::string_view text) { return shifted_letters(text, 'A', 'a'); }
std::string upper_case(std::string_view text) { return shifted_letters(text, 'a', 'A'); }

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // The test allows from to equal the size, so a separator at the end still yields an empty piece:
  // "a," gives "a" and "".
  for (size_t from = 0; !text.empty() && from <= text.size();) {
    const size_t end = std::min(text.find(separator, from), text.size());
    pieces.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  while (!(text = trimmed(text)).empty()) {
    // The last word finds no blank after it, and npos as a length takes the rest of the text.
    found.push_back(text.substr(0, text.find_first_of(blanks)));
    text.remove_prefix(found.back().size());
  }
  return found;
}

std::u32string decode_utf8(std::string_view text) {
  std::u32string letters;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (continues_a_letter(c) && !letters.empty()) {
      letters.back() = letters.back() << 6 | (byte & 0x3F);
    } else {
      // The mask strips the length marker from a first byte, and each later byte adds six bits.
      // The bytes C3 A9 give 3, then 3 << 6 | 0x29, which is 0xE9.
      letters.push_back(byte & (byte < 0x80 ? 0x7F : byte < 0xE0 ? 0x1F : byte < 0xF0 ? 0x0F : 0x07));
    }
  }
  return letters;
}

std::string_view utf8_prefix(std::string_view text, size_t letters) {
  for (size_t at = 0; at < text.size(); ++at) {
    // The count drops at the first byte of each code point, and the cut comes before the first one
    // too many, so no sequence is split.
    if (!continues_a_letter(text[at]) && letters-- == 0) return text.substr(0, at);
  }
  return text;
}

std::string encode_base64(std::span<const uint8_t> bytes) {
  std::string text;
  for (size_t at = 0; at < bytes.size(); at += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - at);
    uint32_t group = 0;
    for (size_t i = 0; i < count; ++i) group |= uint32_t{bytes[at + i]} << (16 - 8 * i);
    // A group of count bytes fills count + 1 digits and the rest is padding. The single byte 0x4D
    // gives the digits 19 and 16, written as TQ==.
    for (size_t i = 0; i < 4; ++i) text += i <= count ? base64_digits[group >> (18 - 6 * i) & 63] : '=';
  }
  return text;
}

std::optional<std::vector<uint8_t>> decode_base64(std::string_view text) {
  if (text.size() % 4 != 0) return {};
  // Takes off two signs at most; a third is no digit and fails below. An empty text decodes to an
  // empty list, not to a failure.
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
  std::vector<uint8_t> bytes;
  uint32_t group = 0;
  int bits = 0;
  for (const char digit : text) {
    const size_t value = base64_digits.find(digit);
    if (value == std::string_view::npos) return {};
    group = group << 6 | static_cast<uint32_t>(value);
    // Bits left over wait for the next digit, and the cast drops those already used. For TQ the
    // twelve bits yield 0x4D and the last four are discarded.
    if ((bits += 6) >= 8) bytes.push_back(static_cast<uint8_t>(group >> (bits -= 8)));
  }
  return bytes;
}

bool detail::read(std::string_view text, bool& value) {
  const std::string word = lower_case(trimmed(text));
  value = word == "true" || word == "1";
  // A false value may mean either a real false or an unknown word, so the words for false are
  // checked here.
  return value || word == "false" || word == "0";
}

bool detail::read(std::string_view text, int& value) { return read_number(text, value); }
// from_chars also accepts inf and nan, which are refused here.
bool detail::read(std::string_view text, float& value) { return read_number(text, value) && std::isfinite(value); }

bool detail::read(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool detail::read(std::string_view text, Vec2& value) {
  std::array<float, 2> n{};
  const size_t count = read_numbers(text, n);
  value = count == 1 ? Vec2{n[0]} : Vec2{n[0], n[1]};
  return count > 0;
}

bool detail::read(std::string_view text, Vec3& value) {
  std::array<float, 3> n{};
  const size_t count = read_numbers(text, n);
  value = count == 1 ? Vec3{n[0]} : Vec3{n[0], n[1], n[2]};
  return count > 0;
}

bool detail::read(std::string_view text, Rect& value) {
  std::array<float, 4> n{};
  const size_t count = read_numbers(text, n);
  value = {n[0], n[1], n[2], n[3]};
  return count == n.size();
}

bool detail::read(std::string_view text, Colour& value) {
  const auto parts = words(text);
  if (parts.empty() || parts.size() > 2 || !parts[0].starts_with('#')) return false;
  const std::string_view digits = parts[0].substr(1);
  uint32_t bits = 0;
  if ((digits.size() != 6 && digits.size() != 8) || !read_number(digits, bits, 16)) return false;
  // Six digits get full opacity, so that both forms share the shifts below: FF8000 becomes
  // FF8000FF.
  if (digits.size() == 6) bits = bits << 8 | 0xFF;
  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
  // A second word replaces the opacity that the digits gave.
  return parts.size() == 1 || read(parts[1], value.a);
}

}  // namespace engine
