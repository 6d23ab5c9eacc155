/*
 * Looks up the attributes of data file elements and words the errors about them. Each lookup
 * leaves a mark on the attribute, so `reject_unread` is only meaningful once a reader has asked
 * for all it knows.
 */
#include "engine/scene/element.hpp"

#include <fmt/core.h>

namespace engine {
namespace {

void append_range(std::vector<std::string>& entries, std::string_view item) {
  // Each search starts from the last result, so one missing part makes `close` `npos`.
  // "Bike[1..3]" gives 4, 6 and 9, hence the bounds "1" and "3".
  const size_t open = item.find('['), dots = item.find("..", open), close = item.find(']', dots);
  if (close != std::string_view::npos) {
    const auto first = parse<int>(item.substr(open + 1, dots - open - 1));
    const auto last = parse<int>(item.substr(dots + 2, close - dots - 2));
    if (first && last) {
      // Both ends are included; a range that runs backwards, like "[3..1]", adds nothing.
      for (int n = *first; n <= *last; ++n) {
        entries.push_back(fmt::format("{}{}{}", item.substr(0, open), n, item.substr(close + 1)));
      }
      return;
    }
  }
  // An item without a range, or with bounds that are not whole numbers, is kept as written.
  entries.emplace_back(item);
}

}  // namespace

std::string Origin::text() const {
  // Recurses outwards through nested templates, innermost place first.
  return used_at ? fmt::format("{}:{}, used at {}", file, line, used_at->text()) : fmt::format("{}:{}", file, line);
}

void Origin::fail(std::string_view problem) const { throw DataError(fmt::format("{}: {}", text(), problem)); }

std::vector<std::string> list_entries(std::string_view text) {
  std::vector<std::string> entries;
  for (const std::string_view item : split(trimmed(text), ',')) append_range(entries, trimmed(item));
  return entries;
}

const std::string* Element::find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  if (found == attributes.end()) return nullptr;
  found->was_read = true;
  return &found->value;
}

void Element::set(std::string_view attribute, std::string value) {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  if (found == attributes.end()) {
    attributes.push_back({std::string{attribute}, std::move(value)});
  } else {
    // The read mark is left alone: a replaced value keeps it, while a newly added attribute starts
    // unread.
    found->value = std::move(value);
  }
}

void Element::reject_unread() const {
  for (const Attribute& attribute : attributes) {
    if (!attribute.was_read) fail(fmt::format("<{}> has no attribute \"{}\"", name, attribute.name));
  }
}

const std::string& Element::required(std::string_view attribute) const {
  const std::string* value = find(attribute);
  if (!value) fail(fmt::format("<{}> needs the attribute \"{}\"", name, attribute));
  return *value;
}

void Element::fail_on_value(std::string_view attribute, std::string_view value) const {
  fail(fmt::format("\"{}\" is no value for \"{}\" of <{}>", value, attribute, name));
}

}  // namespace engine
