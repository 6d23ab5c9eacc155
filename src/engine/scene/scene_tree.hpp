#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/object.hpp"

namespace engine {

/// The tree of all live objects. Its nameless root is the hidden parent of the top-level ones.
class SceneTree {
 public:
  static Object& root();

  static void doom(Object& object);
  static void doom(Component& component);
  static void doom_after(Object& object, float seconds);
  /// The frame's destruction phase.
  static void destroy_doomed();
  /// Destroys all but the kept objects, then brings the children of `scene` to life.
  static void replace_scene(std::unique_ptr<Object> scene);
  /// Destroys everything, the kept objects too.
  static void clear();

 private:
  /// Takes the objects out of the tree, each parent's in one pass, and destroys them.
  static void let_go(const std::vector<Ref<Object>>& batch);
};

/// A new, empty top-level object.
Object& create_object(std::string name);

// Finding sees active objects only, and gives the first in the scene's order.
Object* find_object(std::string_view name);
Object* find_tagged(std::string_view tag);
std::vector<Object*> find_all_tagged(std::string_view tag);

/// Disabled components count.
template <class T>
T* find_component() {
  return SceneTree::root().get_below<T>();
}

template <class T>
std::vector<T*> find_components() {
  return SceneTree::root().all_below<T>();
}

}  // namespace engine
