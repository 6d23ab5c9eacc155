/*
 * Turns parsed elements, or an existing object, into a new subtree in two passes: the first makes
 * the objects and their components, the second fills the fields. Between the passes, markup keeps
 * its open work in `unread_`, while a clone keeps a map from each original to its twin. A subtree
 * meant for a parent then goes through `bring_in`, which settles its parent and place before
 * loading is finished. The activity steps come last.
 */
#include "engine/scene/assembly.hpp"

#include <fmt/core.h>

#include "engine/scene/markup.hpp"
#include "engine/scene/reflection.hpp"
#include "engine/scene/scene_tree.hpp"

namespace engine {
namespace {

/// On an <object>, these are short for a <Widget> with the same fields.
constexpr std::array<std::string_view, 4> widget_attributes{"anchor", "pivot", "size", "stretch"};

int layer_of(const Element& element) {
  if (element.get<std::string>("layer", "") == "Ignore Raycast") return ignore_raycast_layer;
  const int layer = element.get("layer", 0);
  if (layer < 0 || layer >= layer_count) element.fail("a layer is 0 to 31, or \"Ignore Raycast\"");
  return layer;
}

void apply(const Placement& placement, Object& object) {
  if (placement.position) object.set_position(*placement.position);
  if (placement.rotation) object.set_rotation(*placement.rotation);
}

Object& parent_for(const Placement& placement) { return placement.parent ? *placement.parent : SceneTree::root(); }

}  // namespace

void Assembly::add_object(Object& parent, const Element& element) {
  if (element.name != "object") element.fail(fmt::format("expected <object>, not <{}>", element.name));
  Object& object = parent.add_child(element.get<std::string>("name", "Object"));
  object.tag_ = element.get<std::string>("tag", "");
  // A root object of the markup inherits from the holder that `assemble` makes, because that is
  // its parent here, not the one it is adopted by later.
  object.layer_ = element.find("layer") ? layer_of(element) : parent.layer_;
  object.switched_on_ = element.get("active", true);
  object.opacity_ = element.get("opacity", 1.f);
  object.keeps_opacity_ = element.get("keep_opacity", false);
  object.set_local_position(element.get("at", Vec3{}));
  object.set_local_euler(element.get("turn", Vec3{}));
  object.set_local_scale(element.get("scale", Vec3{1}));

  Element widget{.name = "Widget", .origin = element.origin};
  for (const std::string_view name : widget_attributes) {
    // `find` also marks the attribute as read, which `reject_unread` below relies on. The implied
    // widget carries the object's origin, so a bad "size" is reported at the <object> itself.
    if (const std::string* value = element.find(name)) widget.set(name, *value);
  }
  // `unread_` keeps a pointer to this element until the fields are read. `implied_` is a list
  // because its entries stay where they are as it grows; in a vector, a second implied widget
  // could leave the first pointer dangling.
  if (!widget.attributes.empty()) add_component(object, implied_.emplace_back(std::move(widget)));
  element.reject_unread();

  // Two rounds, so that an object's own components are made before those of its children, however
  // the markup mixes them. `Component::order` follows from this.
  for (const Element& child : element.children) {
    if (child.name != "object") add_component(object, child);
  }
  for (const Element& child : element.children) {
    if (child.name == "object") add_object(object, child);
  }
}

void Assembly::add_component(Object& object, const Element& element) {
  const ComponentType* type = ComponentType::named(element.name);
  if (!type) element.fail(fmt::format("there is no class \"{}\"", element.name));
  Component& component = object.attach(type->make(), type->id);
  // The component is not created yet, so this only stores the switch and runs no enable step.
  // Asking for "enabled" here also marks it as read.
  component.set_enabled(element.get("enabled", true));
  unread_.push_back({&component, &element});
}

// Fields are read once every object exists, so that references can point forwards.
std::unique_ptr<Object> Assembly::assemble(std::span<const Element> objects) {
  auto holder = std::make_unique<Object>("");
  for (const Element& element : objects) add_object(*holder, element);
  for (const auto [component, element] : unread_)
    component->type().fields.read(*component, *element, component->object());
  return holder;
}

std::unique_ptr<Object> Assembly::build(std::span<const Element> objects) {
  std::unique_ptr<Object> holder = Assembly{}.assemble(objects);
  holder->finish_loading();
  return holder;
}

// The order matters: a world position can only be turned into a local one under the final parent,
// and `finish_loading` should find the object where it will stand.
Object& Assembly::bring_in(std::unique_ptr<Object> object, Object& parent, const std::function<void(Object&)>& place) {
  Object& placed = parent.adopt(std::move(object));
  if (place) place(placed);
  placed.finish_loading();
  return placed;
}

std::vector<Object*> Assembly::build_into(Object& parent, std::span<const Element> objects,
                                          const std::function<void(Object&)>& place) {
  const std::unique_ptr<Object> holder = Assembly{}.assemble(objects);
  std::vector<Object*> built;
  // Taking the whole list out of the holder hands each object on to `parent`, and the holder dies
  // empty at the end of the call.
  for (auto& object : std::exchange(holder->children_, {}))
    built.push_back(&bring_in(std::move(object), parent, place));
  // Collected over all the roots first, so that the steps of one root run when its siblings are
  // already in place and loaded.
  std::vector<Component*> components;
  for (Object* object : built) object->collect_activity_changes(components);
  Object::run_activity_steps(components);
  return built;
}

// Copies the state of the objects and the enabled switches, but no component fields. Each original
// is entered in `copies` beside its twin, which `clone` needs to fill the fields and to redirect
// references.
std::unique_ptr<Object> Assembly::copy_shape(const Object& original, Copies& copies) {
  auto copy = std::make_unique<Object>(original.name_);
  copies[&original] = copy.get();
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->switched_on_ = original.switched_on_;
  copy->opacity_ = original.opacity_;
  copy->keeps_opacity_ = original.keeps_opacity_;
  copy->local_position_ = original.local_position_;
  copy->local_rotation_ = original.local_rotation_;
  copy->local_scale_ = original.local_scale_;
  copy->given_euler_ = original.given_euler_;
  for (const auto& component : original.components_) {
    const ComponentType& type = component->type();
    // Thrown before the copy has a parent, so a failed clone leaves the scene as it was.
    if (!type.make) throw DataError(type.name + " cannot be cloned: it is not registered");
    Component& twin = copy->attach(type.make(), type.id);
    twin.set_enabled(component->enabled());
    copies[component.get()] = &twin;
  }
  for (const Object& child : original.children()) copy->adopt(copy_shape(child, copies));
  return copy;
}

Object& Assembly::clone(Object& original, Object& parent, const std::function<void(Object&)>& place) {
  Copies copies;
  std::unique_ptr<Object> copy = copy_shape(original, copies);
  // Runs on the finished map: a field that refers to a later sibling in the subtree already finds
  // that sibling's twin.
  for (const Component* component : original.all_below<Component>(Search::all)) {
    component->type().fields.copy(*static_cast<Component*>(copies.at(component)), *component, copies);
  }
  Object& placed = bring_in(std::move(copy), parent, place);
  placed.update_activity();
  return placed;
}

Asset<Template> Template::load(std::string_view path) {
  Asset<Element> markup = markup::load(path);
  if (!markup || markup->name != "template") return nullptr;
  // `Template::name` and `spawn` take the front child without a check and depend on this count. A
  // file that is missing or no template gives null instead of an error.
  if (markup->children.size() != 1) markup->fail("only a template with one root object can be spawned");
  return std::make_shared<Template>(Template{std::move(markup)});
}

std::string Template::name() const { return markup->children.front().get<std::string>("name", "Object"); }

Object& spawn(const Template& source, const Placement& placement) {
  const auto place = [&](Object& object) { apply(placement, object); };
  return *Assembly::build_into(parent_for(placement), source.markup->children, place).front();
}

Object& clone(Object& original, const Placement& placement) {
  return Assembly::clone(original, parent_for(placement), [&](Object& copy) {
    // Under the root, the copied local pose would lose what the original's parents added, so the
    // world pose and scale replace it. `apply` follows and wins: given only a position, the copy
    // still keeps the original's world rotation.
    if (!placement.parent) {
      copy.set_pose(original.pose());
      copy.set_local_scale(original.scale());
    }
    apply(placement, copy);
  });
}

}  // namespace engine
