#pragma once

#include <string>
#include <typeindex>

#include "engine/scene/field.hpp"

namespace engine {

/// A method that scene files and messages can call by name.
struct Action {
  std::string_view name;
  bool is_class_level = false;
  /// Turns the text of a scene file into the argument. Null when the action takes none.
  Argument (*read_argument)(const Reading&, std::string_view) = nullptr;
  std::function<void(Component*, const Argument&)> run;
};

/// What the engine knows of a component class.
struct ComponentType {
  std::string name;
  std::type_index id;
  std::unique_ptr<Component> (*make)() = nullptr;
  Fields<Component> fields;
  std::vector<Action> actions;

  const Action* action(std::string_view action_name, bool with_argument) const;

  /// A class that was never registered gets an entry with only its name.
  static ComponentType& of(std::type_index id);
  static const ComponentType* named(std::string_view name);
};

namespace detail {

/// How an action's parameter travels as an `Argument`.
template <class P>
struct Parameter {
  static Argument read(const Reading& reading, std::string_view text) {
    const P value = reading.element.parsed<P>(reading.field, text);
    if constexpr (std::is_enum_v<P>) {
      return static_cast<int>(value);
    } else {
      return value;
    }
  }
  static P from(const Argument& argument) {
    return static_cast<P>(std::get<std::conditional_t<std::is_enum_v<P>, int, P>>(argument));
  }
};

template <class T>
struct Parameter<Ref<T>> {
  static Argument read(const Reading& reading, std::string_view text) {
    Ref<T> checked;
    FieldType<Ref<T>>::read(checked, reading, text);
    return Ref<Object>{reading.object(text)};
  }
  static Ref<T> from(const Argument& argument) {
    const auto& object = std::get<Ref<Object>>(argument);
    if constexpr (std::is_same_v<T, Object>) {
      return object;
    } else {
      return object ? object->get<T>() : nullptr;
    }
  }
};

}  // namespace detail

/// Handed to a class's static `describe`, which names its fields and actions. A clone copies exactly these fields.
template <class T>
class Reflection {
 public:
  using Owner = std::conditional_t<std::derived_from<T, Component>, Component, T>;

  explicit Reflection(Fields<Owner>& fields, std::vector<Action>* actions = nullptr)
      : fields_(fields), actions_(actions) {}

  /// A number, flag, text, vector, colour, enumeration, `Ref`, `Asset`, `Calls` or record; or a list or optional.
  template <class Value, class Holder>
  Reflection& field(std::string_view name, Value Holder::*member) {
    using Type = FieldType<Value>;
    fields_.list.push_back({
        name,
        [member](Owner& o, const Reading& reading, std::string_view text) { Type::read(in(o, member), reading, text); },
        [member](Owner& o, const Reading& reading) { Type::read_element(in(o, member), reading); },
        copier(member),
    });
    return *this;
  }

  /// A member that clones copy but files cannot set.
  template <class Value, class Holder>
  Reflection& state(Value Holder::*member) {
    fields_.list.push_back({.copy = copier(member)});
    return *this;
  }

  /// Gives the class its element when that has children, which are then not read as fields.
  Reflection& content(void (T::*reader)(const Element&)) {
    fields_.read_content = [reader](Owner& o, const Element& element) { (static_cast<T&>(o).*reader)(element); };
    return *this;
  }

  /// A method with no parameter or one: an int, float, bool, text, enumeration or `Ref`.
  template <class Result, class Holder, class... P>
  Reflection& action(std::string_view name, Result (Holder::*method)(P...)) {
    return add_action<P...>(name, false,
                            [method](Component* self, auto... p) { (static_cast<T*>(self)->*method)(p...); });
  }
  template <class Result, class Holder, class... P>
  Reflection& action(std::string_view name, Result (Holder::*method)(P...) const) {
    return add_action<P...>(name, false,
                            [method](Component* self, auto... p) { (static_cast<T*>(self)->*method)(p...); });
  }
  template <class Result, class... P>
  Reflection& action(std::string_view name, Result (*function)(P...)) {
    return add_action<P...>(name, true, [function](Component*, auto... p) { function(p...); });
  }

  /// Takes over what a base class describes.
  template <class Base>
  Reflection& base() {
    include(&Base::describe);
    return *this;
  }

 private:
  template <class Describer>
  void include(void (*describe)(Reflection<Describer>&)) {
    Reflection<Describer> reflection{fields_, actions_};
    describe(reflection);
  }

  template <class Value, class Holder>
  static Value& in(Owner& owner, Value Holder::*member) {
    return static_cast<T&>(owner).*member;
  }

  template <class Value, class Holder>
  static auto copier(Value Holder::*member) {
    return [member](Owner& copy, const Owner& original, const Copies& copies) {
      FieldType<Value>::remap(in(copy, member) = static_cast<const T&>(original).*member, copies);
    };
  }

  template <class... P, class Call>
  Reflection& add_action(std::string_view name, bool is_class_level, Call call) {
    static_assert(sizeof...(P) <= 1, "an action takes one argument at most");
    Action& action = actions_->emplace_back(Action{name, is_class_level});
    ((action.read_argument = &detail::Parameter<std::remove_cvref_t<P>>::read), ...);
    action.run = [call](Component* self, [[maybe_unused]] const Argument& argument) {
      call(self, detail::Parameter<std::remove_cvref_t<P>>::from(argument)...);
    };
    return *this;
  }

  Fields<Owner>& fields_;
  std::vector<Action>* actions_;
};

template <Record T>
const Fields<T>& fields_of() {
  static const Fields<T> fields = [] {
    Fields<T> described;
    Reflection<T> reflection{described};
    T::describe(reflection);
    return described;
  }();
  return fields;
}

namespace detail {

void publish(ComponentType& type);

template <class T>
void register_component() {
  ComponentType& type = ComponentType::of(typeid(T));
  type.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  if constexpr (requires { &T::describe; }) Reflection<T>{type.fields, &type.actions}.template base<T>();
  publish(type);
}

}  // namespace detail

/// Makes component classes known to scene files, under their own names. Define one in the classes' source file:
/// `static const Register<Lift, Gate> registered;`
template <class... Classes>
struct Register {
  Register() { (detail::register_component<Classes>(), ...); }
};

}  // namespace engine
