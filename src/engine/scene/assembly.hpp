#pragma once

#include <functional>
#include <list>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/scene/element.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/resources.hpp"

namespace engine {

/// Builds objects from markup or from other objects. All of it throws `DataError`.
class Assembly {
 public:
  /// The objects of a scene or template under a nameless holder, outside the scene: loaded, but never created.
  static std::unique_ptr<Object> build(std::span<const Element> objects);
  /// Builds the objects under `parent` and brings them to life with it. Their references see only each other.
  static std::vector<Object*> build_into(Object& parent, std::span<const Element> objects,
                                         const std::function<void(Object&)>& place = {});
  static Object& clone(Object& original, Object& parent, const std::function<void(Object&)>& place);

 private:
  struct Unread {
    Component* component;
    const Element* element;
  };

  std::unique_ptr<Object> assemble(std::span<const Element> objects);
  void add_object(Object& parent, const Element& element);
  void add_component(Object& object, const Element& element);
  static std::unique_ptr<Object> copy_shape(const Object& original,
                                            std::unordered_map<const Tracked*, Tracked*>& copies);
  static Object& bring_in(std::unique_ptr<Object> object, Object& parent, const std::function<void(Object&)>& place);

  std::vector<Unread> unread_;
  std::list<Element> implied_;
};

/// A resource whose one root object can be spawned.
struct Template {
  Asset<Element> markup;

  static Asset<Template> load(std::string_view path);
  /// The name of the object that it spawns.
  std::string name() const;
};

/// Where a new object goes. Position and rotation are in world space; without them it keeps its local pose.
struct Placement {
  Object* parent = nullptr;
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
};

// Both run the creation and enable steps of an active object inside the call, after placing it.
Object& spawn(const Template& source, const Placement& placement = {});
/// Copies the described fields. References into the original's subtree lead into the copy; others stay. A clone
/// without a parent takes the original's world pose. It has the original's name.
Object& clone(Object& original, const Placement& placement = {});

}  // namespace engine
