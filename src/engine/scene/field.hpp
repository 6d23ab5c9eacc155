#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/element.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/resources.hpp"

namespace engine {

template <class T>
class Reflection;

/// A field being read from a scene file.
struct Reading {
  const Element& element;
  std::string_view field;
  Object& owner;

  /// "/A/B" starts at the top, "." is the owner and ".." its parent. Any other path starts at the nearest object of
  /// its first name: a child of the owner, else anything below it, else likewise from each parent in turn.
  Object& object(std::string_view path) const;
  /// The nearest component that passes `test`, searched for in the same way.
  Component& nearest(std::string_view what, const std::function<bool(const Component&)>& test) const;
  /// As `list_entries`, where "Row/*" also stands for each child of Row.
  std::vector<std::string> entries(std::string_view text) const;
  [[noreturn]] void fail(std::string_view problem) const;
  [[noreturn]] void fail_for_component(const Object& object, const std::type_info& type) const;
};

/// Takes the objects and components of a cloned subtree to their copies.
using Copies = std::unordered_map<const Tracked*, Tracked*>;

/// The fields of a component or of a record inside one.
template <class Owner>
struct Fields {
  struct Field {
    std::string_view name;
    std::function<void(Owner&, const Reading&, std::string_view)> read_attribute;
    std::function<void(Owner&, const Reading&)> read_element;
    std::function<void(Owner& copy, const Owner& original, const Copies&)> copy;
  };
  std::vector<Field> list;
  /// Takes the element when it has children that are not fields.
  std::function<void(Owner&, const Element&)> read_content;

  void read(Owner& target, const Element& element, Object& owner) const {
    for (const auto& attribute : element.attributes) {
      if (std::is_same_v<Owner, Component> && attribute.name == "enabled") continue;
      known(attribute.name, element).read_attribute(target, {element, attribute.name, owner}, attribute.value);
    }
    if (read_content && !element.children.empty()) return read_content(target, element);
    for (const Element& child : element.children) {
      known(child.name, element).read_element(target, {child, child.name, owner});
    }
  }

  void copy(Owner& copy, const Owner& original, const Copies& copies) const {
    for (const Field& field : list) field.copy(copy, original, copies);
  }

 private:
  const Field& known(std::string_view name, const Element& element) const {
    const auto found = std::ranges::find(list, name, &Field::name);
    if (found == list.end()) element.fail(element.name + " has no field \"" + std::string{name} + "\"");
    return *found;
  }
};

/// A plain struct with a `describe` of its own, written as a child element.
template <class T>
concept Record = !std::derived_from<T, Component> && requires(Reflection<T> & r) {
  T::describe(r);
};

template <Record T>
const Fields<T>& fields_of();

/// How a type is read from an attribute (`read`) or a child element (`read_element`), and mended after a clone
/// (`remap`). A type may bring these three as members instead.
template <class T>
struct FieldType {
  static void read(T& value, const Reading& reading, std::string_view text) {
    if constexpr (Parsable<T>) {
      value = reading.element.parsed<T>(reading.field, text);
    } else if constexpr (Record<T>) {
      reading.fail("it is written as a child element");
    } else {
      value.read(reading, text);
    }
  }
  static void read_element(T& value, const Reading& reading) {
    if constexpr (Record<T>) {
      fields_of<T>().read(value, reading.element, reading.owner);
    } else if constexpr (Parsable<T>) {
      read(value, reading, reading.element.text);
    } else {
      value.read_element(reading);
    }
  }
  static void remap(T& value, const Copies& copies) {
    if constexpr (Record<T>) {
      fields_of<T>().copy(value, T{value}, copies);
    } else if constexpr (requires { value.remap(copies); }) {
      value.remap(copies);
    }
  }
};

template <class T>
struct FieldType<Ref<T>> {
  static void read(Ref<T>& value, const Reading& reading, std::string_view text) {
    if (text.empty()) return;
    Object& object = reading.object(text);
    if constexpr (std::is_same_v<T, Object>) {
      value = object;
    } else if (!(value = object.get<T>())) {
      reading.fail_for_component(object, typeid(T));
    }
  }
  static void read_element(Ref<T>& value, const Reading& reading) { read(value, reading, reading.element.text); }
  static void remap(Ref<T>& value, const Copies& copies) {
    if (const auto found = copies.find(value.get()); found != copies.end()) value = static_cast<T*>(found->second);
  }
};

template <class T>
struct FieldType<Asset<T>> {
  static void read(Asset<T>& value, const Reading& reading, std::string_view text) {
    value = text.empty() ? nullptr : T::load(text);
    if (!text.empty() && !value) reading.fail("there is no resource \"" + std::string{text} + "\"");
  }
  static void read_element(Asset<T>& value, const Reading& reading) { read(value, reading, reading.element.text); }
  static void remap(Asset<T>&, const Copies&) {}
};

template <class T>
struct FieldType<std::optional<T>> {
  static void read(std::optional<T>& value, const Reading& reading, std::string_view text) {
    if (!text.empty()) FieldType<T>::read(value.emplace(), reading, text);
  }
  static void read_element(std::optional<T>& value, const Reading& reading) {
    FieldType<T>::read_element(value.emplace(), reading);
  }
  static void remap(std::optional<T>& value, const Copies& copies) {
    if (value) FieldType<T>::remap(*value, copies);
  }
};

/// An attribute replaces the whole list; each child element adds one entry.
template <class T>
struct FieldType<std::vector<T>> {
  static void read(std::vector<T>& values, const Reading& reading, std::string_view text) {
    values.clear();
    for (const std::string& entry : reading.entries(text)) FieldType<T>::read(values.emplace_back(), reading, entry);
  }
  static void read_element(std::vector<T>& values, const Reading& reading) {
    FieldType<T>::read_element(values.emplace_back(), reading);
  }
  static void remap(std::vector<T>& values, const Copies& copies) {
    for (T& value : values) FieldType<T>::remap(value, copies);
  }
};

}  // namespace engine
