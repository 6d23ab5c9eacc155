/*
 * Holds two lookups for component classes: by C++ type, with an entry created on first request,
 * and by name, filled only through `publish`. The type entries own the data; the name table merely
 * points into them.
 */
#include "engine/scene/reflection.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace engine {
namespace {

std::map<std::string_view, const ComponentType*>& published() {
  // Built on first use, since registration may run from static constructors in other source files.
  static std::map<std::string_view, const ComponentType*> types;
  return types;
}

std::string class_name(std::type_index id) {
  const std::unique_ptr<char, decltype(&std::free)> full{abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                         &std::free};
  const std::string_view name = full.get();
  // "engine::Lift" gives "Lift"; without a colon, `npos + 1` is 0 and the whole name stays.
  return std::string{name.substr(name.find_last_of(':') + 1)};
}

}  // namespace

const Action* ComponentType::action(std::string_view action_name, bool with_argument) const {
  const auto found = std::ranges::find_if(actions, [&](const Action& one) {
    return one.name == action_name && (one.read_argument != nullptr) == with_argument;
  });
  return found == actions.end() ? nullptr : &*found;
}

ComponentType& ComponentType::of(std::type_index id) {
  static std::unordered_map<std::type_index, ComponentType> types;
  auto found = types.find(id);
  // Growth of an `unordered_map` leaves its elements in place, so references handed out earlier
  // stay valid.
  if (found == types.end()) found = types.emplace(id, ComponentType{class_name(id), id}).first;
  return found->second;
}

const ComponentType* ComponentType::named(std::string_view name) {
  const auto found = published().find(name);
  return found == published().end() ? nullptr : found->second;
}

void detail::publish(ComponentType& type) {
  if (!published().emplace(type.name, &type).second) throw std::logic_error(type.name + " is registered twice");
}

}  // namespace engine
