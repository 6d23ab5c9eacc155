/*
 * Finds the objects and components that a scene file's attributes refer to by path or by kind.
 * Reading::object walks a path step by step and Reading::nearest looks for a component that passes
 * a test; both use find_nearest, which fails rather than guess when two candidates are equally
 * near. Failures are reported through the element being read, with its field's name.
 */
#include "engine/scene/field.hpp"

#include <fmt/core.h>

#include "engine/scene/reflection.hpp"

namespace engine {
namespace {

using ObjectTest = std::function<bool(const Object&)>;

/// Widens the search one parent at a time, up to the object that holds the file being read.
Object* find_nearest(Object& start, const Reading& reading, std::string_view what, const ObjectTest& test) {
  for (Object* scope = &start; scope; scope = scope->holder()) {
    std::vector<Object*> found;
    for (Object& child : scope->children()) {
      if (test(child)) found.push_back(&child);
    }
    // Direct children come first, so a deeper match counts only when no child matches.
    if (found.empty()) {
      scope->walk([&](Object& object) {
        if (test(object)) found.push_back(&object);
      });
    }
    if (found.size() > 1) {
      reading.fail(fmt::format("{} could be {} or {}", what, found[0]->path(), found[1]->path()));
    }
    if (!found.empty()) return found[0];
  }
  return nullptr;
}

}  // namespace

Object& Reading::object(std::string_view path) const {
  Object* at = nullptr;
  for (const std::string_view step : split(trimmed(path), '/')) {
    if (step.empty() && !at) {
      // "/A/B" splits into an empty step, A and B, and the empty one leads to the topmost object's
      // holder.
      at = owner.topmost().holder();
    } else if (step == "." || step == "..") {
      at = at ? at : &owner;
      if (step == "..") at = at->holder();
    } else if (at) {
      at = at->find_child(step);
    } else {
      at = find_nearest(owner, *this, fmt::format("\"{}\"", step), [&](const Object& o) { return o.name() == step; });
    }
    // Without this stop, a missing step would leave at null and the next step would be searched
    // for from the owner again.
    if (!at) break;
  }
  if (!at) fail(fmt::format("there is no object \"{}\"", path));
  return *at;
}

Component& Reading::nearest(std::string_view what, const std::function<bool(const Component&)>& test) const {
  const auto on = [&](const Object& object) -> Component* {
    const auto found = std::ranges::find_if(object.components(), [&](const auto& one) { return test(*one); });
    return found == object.components().end() ? nullptr : found->get();
  };
  // A control inside a page means that page, whatever lies nearer beside it.
  for (const Object* above = &owner; above; above = above->parent()) {
    if (Component* found = on(*above)) return *found;
  }
  const Object* found = find_nearest(owner, *this, what, [&](const Object& object) { return on(object) != nullptr; });
  if (!found) fail(fmt::format("there is no {}", what));
  return *on(*found);
}

std::vector<std::string> Reading::entries(std::string_view text) const {
  std::vector<std::string> all;
  for (std::string& entry : list_entries(text)) {
    if (!entry.ends_with("/*")) {
      all.push_back(std::move(entry));
      continue;
    }
    entry.resize(entry.size() - 2);
    for (const Object& child : object(entry).children()) all.push_back(entry + "/" + child.name());
  }
  return all;
}

void Reading::fail(std::string_view problem) const {
  element.fail(fmt::format("\"{}\" of <{}>: {}", field, element.name, problem));
}

void Reading::fail_for_component(const Object& object, const std::type_info& type) const {
  fail(fmt::format("{} has no {}", object.path(), ComponentType::of(type).name));
}

}  // namespace engine
