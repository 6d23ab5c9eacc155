/*
 * Owns the tree of live objects under one static root and removes objects in phases. Calls to doom
 * only queue references; destroy_doomed later works the queues until both are empty, running each
 * batch's last steps while it is still linked in the tree, then giving it to let_go, which unlinks
 * and frees it. Replacing or clearing the scene calls destroy on the objects and runs that same
 * phase at once. Lookups start at the root and see active objects.
 */
#include "engine/scene/scene_tree.hpp"

#include <unordered_map>

#include "engine/scene/game_time.hpp"

namespace engine {
namespace {

struct Sentence {
  // Tested before use, since the object may be gone before its time comes.
  Ref<Object> object;
  double due;
};

std::vector<Sentence> sentences;
std::vector<Ref<Object>> doomed_objects;
std::vector<Ref<Component>> doomed_components;

// Depth first, with a parent ahead of its children. An inactive child is skipped along with
// everything below it, and the starting object itself is not tested.
template <class Test>
Object* first_active(const Object& parent, const Test& test) {
  for (Object& child : parent.children()) {
    if (!child.is_active()) continue;
    if (test(child)) return &child;
    if (Object* found = first_active(child, test)) return found;
  }
  return nullptr;
}

}  // namespace

Object& SceneTree::root() {
  static Object root{""};
  root.active_ = true;
  return root;
}

void SceneTree::doom(Object& object) { doomed_objects.emplace_back(object); }
void SceneTree::doom(Component& component) { doomed_components.emplace_back(component); }
// The due time is absolute: 2.5 seconds asked for at time 10 gives 12.5.
void SceneTree::doom_after(Object& object, float seconds) { sentences.push_back({object, game_time::now() + seconds}); }

void SceneTree::destroy_doomed() {
  std::erase_if(sentences, [](const Sentence& sentence) {
    const bool due = sentence.due <= game_time::now() + game_time::tolerance;
    if (due && sentence.object) sentence.object->destroy();
    return due || !sentence.object;
  });
  // Last steps may doom more. They all run while every doomed object can still be reached.
  while (!doomed_objects.empty() || !doomed_components.empty()) {
    // The exchange empties the queue first, so a component doomed during the loop lands in a fresh
    // queue for the next round instead of growing the vector being iterated.
    for (const Ref<Component>& component : std::exchange(doomed_components, {})) {
      if (component) component->object().remove_component(*component);
    }
    const std::vector<Ref<Object>> batch = std::exchange(doomed_objects, {});
    for (const Ref<Object>& object : batch) {
      if (object) object->shut_down();
    }
    for (const Ref<Object>& object : batch) {
      if (object) object->set_active(false);  // for whatever a last step added to it
    }
    let_go(batch);
  }
}

// One by one, each would cost a search of its siblings, and a scene of many thousand would take minutes to leave.
void SceneTree::let_go(const std::vector<Ref<Object>>& batch) {
  // An object doomed twice keeps its first place: for A, B, A the places are A 0 and B 1, and slot
  // 2 of `gone` stays null.
  std::unordered_map<const Object*, size_t> places;
  std::vector<Object*> parents;
  for (size_t i = 0; i < batch.size(); ++i) {
    if (Object* object = batch[i].get(); object && places.emplace(object, i).second) parents.push_back(object->parent_);
  }
  // Sorting brings equal parents together, so unique leaves each once and its children are scanned
  // once.
  std::ranges::sort(parents);
  parents.erase(std::ranges::unique(parents).begin(), parents.end());

  // Ownership moves here and nothing is freed until the scans are over, because a doomed object
  // may itself be one of the parents.
  std::vector<std::unique_ptr<Object>> gone(batch.size());
  for (Object* parent : parents) {
    for (std::unique_ptr<Object>& child : parent->children_) {
      const auto found = places.find(child.get());
      if (found == places.end()) continue;
      child->parent_ = nullptr;
      gone[found->second] = std::move(child);
    }
    std::erase(parent->children_, nullptr);
  }
  // In the order they were doomed, as one by one.
  for (std::unique_ptr<Object>& object : gone) object.reset();
}

void SceneTree::replace_scene(std::unique_ptr<Object> scene) {
  for (Object& object : root().children()) {
    if (!object.kept_) object.destroy();
  }
  // The old objects are gone before the new ones are adopted.
  destroy_doomed();

  std::vector<Component*> components;
  for (auto& object : std::exchange(scene->children_, {})) {
    root().adopt(std::move(object)).collect_activity_changes(components);
  }
  // Runs after the whole scene is adopted, so a step can reach objects that come later in the
  // list.
  Object::run_activity_steps(components);
}

void SceneTree::clear() {
  // Repeats because a last step may create new top-level objects.
  while (root().child_count() > 0) {
    for (Object& object : root().children()) object.destroy();
    destroy_doomed();
  }
}

Object& create_object(std::string name) { return SceneTree::root().add_child(std::move(name)); }

Object* find_object(std::string_view name) {
  return first_active(SceneTree::root(), [&](const Object& object) { return object.name() == name; });
}

Object* find_tagged(std::string_view tag) {
  return first_active(SceneTree::root(), [&](const Object& object) { return object.tag() == tag; });
}

std::vector<Object*> find_all_tagged(std::string_view tag) {
  std::vector<Object*> found;
  const auto collect = [&](Object& object) {
    if (object.tag() == tag) found.push_back(&object);
  };
  SceneTree::root().walk(collect, Search::active);
  return found;
}

}  // namespace engine
