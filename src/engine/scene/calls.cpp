/*
 * Turns the text of a bound call into a closure, and runs the closures in order. Names, arguments
 * and places are checked while reading, so a mistake shows up on loading and not at the first tap.
 * What a closure acts on is kept beside it in the `Call`, as an object reference that `remap` can
 * redirect in a clone; the component is looked up again at each run.
 */
#include "engine/scene/calls.hpp"

#include <fmt/core.h>

#include "engine/scene/scene_tree.hpp"

namespace engine {
namespace {

constexpr std::string_view live_instance = "live";

using ObjectAction = void (*)(Object&);

ObjectAction object_action(std::string_view name) {
  if (name == "show") return [](Object& object) { object.show(); };
  if (name == "hide") return [](Object& object) { object.hide(); };
  if (name == "toggle") return [](Object& object) { object.set_active(!object.is_switched_on()); };
  if (name == "destroy") return [](Object& object) { object.destroy(); };
  return nullptr;
}

const Action* class_action(const ComponentType& type, std::string_view name, bool with_argument) {
  static const Action enable{.run = [](Component* target, const Argument&) { target->set_enabled(true); }};
  static const Action disable{.run = [](Component* target, const Argument&) { target->set_enabled(false); }};
  // The class's own action comes first, so it can replace the general "enable" and "disable".
  // Those two are static because `bind` keeps the returned pointer in its closure.
  if (const Action* own = type.action(name, with_argument)) return own;
  return name == "enable" ? &enable : name == "disable" ? &disable : nullptr;
}

Component* component_on(const Object& object, const ComponentType& type) {
  // Compares the type record itself, so a component of a derived class does not count.
  const auto found = std::ranges::find(object.components(), &type, [](const auto& one) { return &one->type(); });
  return found == object.components().end() ? nullptr : found->get();
}

Component* live_component(const ComponentType& type) {
  const std::vector<Component*> all = find_components<Component>();
  const auto found = std::ranges::find(all, &type, [](const Component* one) { return &one->type(); });
  return found == all.end() ? nullptr : *found;
}

}  // namespace

void Calls::run(const Argument& value) const {
  // Works on a copy, since a call may add to or clear this very list.
  for (const Call& call : std::vector{calls_}) {
    // A call whose object was set but is gone is skipped. One that never had an object, such as a
    // "live" or class-level call, runs with null.
    if (call.object || !call.object.was_set()) call.run(call.object.get(), call.argument.value_or(value));
  }
}

std::vector<std::string> Calls::descriptions() const {
  std::vector<std::string> all;
  for (const Call& call : calls_) all.push_back(call.description);
  return all;
}

void Calls::add(std::string description, std::function<void()> call) {
  calls_.push_back({std::move(description), nullptr, Argument{}, [call](Object*, const Argument&) { call(); }});
}

void Calls::read(const Reading& reading, std::string_view text) {
  for (const std::string_view entry : split(text, ';')) {
    // In "Garage.Open(2)@Pages/Garage" the mark is at 14, so the call is the first 14 characters
    // and the place starts at 15. Without a mark, `at` is the entry's size, and the second `min`
    // keeps `substr` in range and the place empty.
    const size_t at = std::min(entry.rfind('@'), entry.size());
    if (!trimmed(entry).empty()) {
      bind(reading, trimmed(entry.substr(0, at)), trimmed(entry.substr(std::min(at + 1, entry.size()))));
    }
  }
}

void Calls::read_element(const Reading& reading) {
  bind(reading, reading.element.get<std::string>("call"), reading.element.get<std::string>("on", ""));
  reading.element.reject_unread();
}

void Calls::bind(const Reading& reading, std::string_view text, std::string_view place) {
  const size_t dot = text.find('.'), bracket = text.find('(');
  const bool has_argument = bracket != std::string_view::npos;
  // A missing dot is `npos` and so fails the first test, as does a dot inside the argument alone,
  // as in "Open(2.5)". The second test catches a bracket without its partner.
  if (dot >= bracket || has_argument != text.ends_with(')')) {
    reading.fail(fmt::format("\"{}\" is not Class.Method or Class.Method(argument)", text));
  }
  const std::string_view class_name = text.substr(0, dot), method = text.substr(dot + 1, bracket - dot - 1);
  Call& call = calls_.emplace_back(Call{.description = std::string{text}, .argument = Argument{}});

  if (const ObjectAction action = object_action(method); action && class_name == "Object") {
    call.object = reading.object(place.empty() ? "." : place);
    call.run = [action](Object* object, const Argument&) { action(*object); };
    return;
  }

  const ComponentType* type = ComponentType::named(class_name);
  if (!type) reading.fail(fmt::format("there is no class \"{}\"", class_name));
  const Action* action = class_action(*type, method, has_argument);
  if (!action) {
    reading.fail(
        fmt::format("{} has no action \"{}\" {} an argument", class_name, method, has_argument ? "with" : "without"));
  }
  if (action->read_argument) {
    // For "Garage.Open(2)" the bracket is at 11 of 14 characters, which leaves one character from
    // 12: "2". A "?" leaves the argument empty, and `run` then fills in the control's value.
    const std::string_view argument = text.substr(bracket + 1, text.size() - bracket - 2);
    call.argument = argument == "?" ? std::nullopt : std::optional{action->read_argument(reading, argument)};
  }
  if (action->is_class_level) {
    call.run = [action](Object*, const Argument& argument) { action->run(nullptr, argument); };
    return;
  }

  // A "live" call leaves the object unset, which makes the closure below search for an instance
  // each time it runs.
  if (place.empty()) {
    call.object = reading.nearest(class_name, [&](const Component& one) { return &one.type() == type; }).object();
  } else if (place != live_instance) {
    call.object = reading.object(place);
    if (!component_on(*call.object, *type)) reading.fail(fmt::format("{} has no {}", call.object->path(), class_name));
  }
  // Captures only the type and the action, never the object or component, so that the same closure
  // serves a clone once `remap` has changed `call.object`. Without a target, the call does
  // nothing.
  call.run = [type, action](Object* object, const Argument& argument) {
    Component* target = object ? component_on(*object, *type) : live_component(*type);
    if (target) target->guarded([&] { action->run(target, argument); });
  };
}

void Calls::remap(const Copies& copies) {
  for (Call& call : calls_) {
    FieldType<Ref<Object>>::remap(call.object, copies);
    // A bound argument may itself refer to an object in the copied subtree.
    if (auto* object = call.argument ? std::get_if<Ref<Object>>(&*call.argument) : nullptr) {
      FieldType<Ref<Object>>::remap(*object, copies);
    }
  }
}

}  // namespace engine
