#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text.hpp"

namespace engine {

/// A mistake in a data file. The message names the file and line.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Where an element was written, and where the template around it was used.
struct Origin {
  std::string_view file;
  int line = 0;
  std::shared_ptr<const Origin> used_at;

  std::string text() const;
  [[noreturn]] void fail(std::string_view problem) const;
};

/// The entries of a list apart by commas, trimmed. "Bike[1..3]" stands for "Bike1, Bike2, Bike3".
std::vector<std::string> list_entries(std::string_view text);

/// One element of a data file, after templates, styles and expressions have been worked in.
struct Element {
  struct Attribute {
    std::string name;
    std::string value;
    mutable bool was_read = false;
  };

  std::string name;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  std::string text;
  Origin origin;
  /// Whatever a reader made of this element and wants to keep with it, such as a mesh.
  mutable std::shared_ptr<const void> product;

  const std::string* find(std::string_view attribute) const;
  void set(std::string_view attribute, std::string value);

  template <Parsable T>
  std::optional<T> optional(std::string_view attribute) const {
    const std::string* value = find(attribute);
    if (!value) return {};
    return parsed<T>(attribute, *value);
  }
  template <Parsable T>
  T get(std::string_view attribute, T fallback) const {
    return optional<T>(attribute).value_or(std::move(fallback));
  }
  template <Parsable T>
  T get(std::string_view attribute) const {
    return parsed<T>(attribute, required(attribute));
  }
  /// Empty when the attribute is missing.
  template <Parsable T>
  std::vector<T> list(std::string_view attribute) const {
    std::vector<T> values;
    for (const std::string& item : list_entries(get<std::string>(attribute, ""))) {
      values.push_back(parsed<T>(attribute, item));
    }
    return values;
  }
  template <Parsable T>
  T parsed(std::string_view attribute, std::string_view value) const {
    std::optional<T> result = parse<T>(value);
    if (!result) fail_on_value(attribute, value);
    return *std::move(result);
  }

  /// Fails on an attribute of this element that nothing has asked for, which is most likely misspelled.
  void reject_unread() const;
  [[noreturn]] void fail(std::string_view problem) const { origin.fail(problem); }

 private:
  const std::string& required(std::string_view attribute) const;
  [[noreturn]] void fail_on_value(std::string_view attribute, std::string_view value) const;
};

}  // namespace engine
