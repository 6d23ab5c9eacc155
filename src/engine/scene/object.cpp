/*
 * Runs the tree of objects: who holds whom, which objects are active, when components are created,
 * run and removed, and how messages reach them. A parent owns its children and an object its
 * components through unique_ptr. set_active and a completed set_parent both end in
 * update_activity, which first gathers the components whose object changed state and then runs
 * their steps. destroy only marks the object and hands it to SceneTree, whereas shut_down and
 * remove_component call the destruction hooks themselves.
 */
#include "engine/scene/object.hpp"

#include "engine/core/lists.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/reflection.hpp"
#include "engine/scene/scene_tree.hpp"

namespace engine {

std::string Object::path() const { return (parent() ? parent_->path() : "") + "/" + name_; }

void Object::set_active(bool on) {
  switched_on_ = on;
  update_activity();
}

void Object::update_activity() {
  std::vector<Component*> changed;
  collect_activity_changes(changed);
  run_activity_steps(changed);
}

// All flags have changed before any step runs, and all creation steps run before any enable step.
void Object::run_activity_steps(const std::vector<Component*>& changed) {
  for (Component* component : changed) component->create();
  for (Component* component : changed) component->update_running();
}

void Object::collect_activity_changes(std::vector<Component*>& changed) {
  const bool active = switched_on_ && parent_ && parent_->active_;
  // Where nothing changed here, nothing can have changed below, so the whole branch is skipped.
  if (active == active_) return;
  active_ = active;
  if (!active) ++times_hidden_;
  for (const auto& component : components_) changed.push_back(component.get());
  for (Object& child : children()) child.collect_activity_changes(changed);
}

void Object::destroy() {
  doomed_ = true;
  SceneTree::doom(*this);
}

void Object::destroy_after(float seconds) { SceneTree::doom_after(*this, seconds); }

void Object::destroy_component(Component& component) {
  component.doomed_ = true;
  SceneTree::doom(component);
}

bool Object::is_doomed() const { return doomed_ || (parent_ && parent_->is_doomed()); }

void Object::keep_across_scenes() {
  // set_parent clears kept_, so the mark has to come after it.
  set_parent(nullptr);
  kept_ = true;
}

void Object::shut_down() {
  doomed_ = true;
  const std::vector<Component*> all = all_below<Component>(Search::all);
  for (Component* component : all) component->update_running();
  for (Component* component : all) {
    // The flag is cleared before the hook runs, so a second shutdown does not call on_destroy
    // again.
    if (std::exchange(component->created_, false)) component->guarded([&] { component->on_destroy(); });
  }
}

void Object::remove_component(Component& component) {
  component.update_running();
  if (component.created_) component.guarded([&] { component.on_destroy(); });
  // The hooks above need the component alive, so freeing it comes last; the caller's reference is
  // dead afterwards.
  std::erase_if(components_, [&](const auto& owned) { return owned.get() == &component; });
}

Object* Object::child(int index) const { return has_index(children_, index) ? children_[index].get() : nullptr; }

Object* Object::find_child(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object& child : children()) {
    if (child.name_ != path.substr(0, slash)) continue;
    // The first child with the name decides: with two called A, "A/B" looks only in the first.
    return slash == std::string_view::npos ? &child : child.find_child(path.substr(slash + 1));
  }
  return nullptr;
}

Object* Object::find_below(std::string_view name) const {
  for (Object& child : children()) {
    if (child.name_ == name) return &child;
    if (Object* found = child.find_below(name)) return found;
  }
  return nullptr;
}

bool Object::is_within(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

void Object::set_parent(Object* parent, Space keep) {
  Object& target = parent ? *parent : SceneTree::root();
  if (&target == parent_) return;
  if (target.is_within(*this)) return log::fault("{} cannot be put inside itself", path());

  // Read while the old parent still counts, as the world values depend on it and detach cuts the
  // link.
  const Pose world_pose = pose();
  const Vec3 world_scale = scale();
  target.adopt(detach());
  kept_ = false;
  if (keep == Space::world) {
    set_pose(world_pose);
    for (int axis = 0; axis < 3; ++axis) {
      const float outer = target.scale()[axis];
      // A world scale of 6 under a parent of scale 2 needs a local 3. An outer scale of 0 cannot
      // be divided by, so the world value is stored as it is.
      local_scale_[axis] = outer == 0 ? world_scale[axis] : world_scale[axis] / outer;
    }
    mark_stale();
  }
  for (Component* component : all_below<Component>(Search::all)) component->on_reparented();
  update_activity();
}

Object& Object::add_child(std::string name) {
  Object& child = adopt(std::make_unique<Object>(std::move(name)));
  child.active_ = active_;
  return child;
}

Object& Object::adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  child->mark_stale();
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::detach() {
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  // Taken out of the list before the erase, which would otherwise delete this object.
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

Component& Object::attach(std::unique_ptr<Component> component, std::type_index type) {
  static uint64_t next_order = 0;
  component->object_ = this;
  component->type_ = &ComponentType::of(type);
  component->order_ = ++next_order;
  return *components_.emplace_back(std::move(component));
}

void Object::awaken(Component& component) {
  component.on_loaded();
  component.create();
  component.update_running();
}

void Object::finish_loading() {
  for (Component* component : all_below<Component>(Search::all)) component->on_loaded();
}

bool Object::deliver(std::string_view message, const Argument& argument) {
  bool answered = false;
  // Counts by index and checks active_ each time, as an action may add components, or switch the
  // object off and so end the delivery.
  for (size_t i = 0; active_ && i < components_.size(); ++i) {
    Component& component = *components_[i];
    const bool has_argument = !std::holds_alternative<std::monostate>(argument);
    const Action* action = component.type().action(message, has_argument);
    // A message with an argument can still be answered by an action that takes none, but not the
    // other way round.
    if (!action && has_argument) action = component.type().action(message, false);
    if (!action) continue;
    component.guarded([&] { action->run(&component, argument); });
    answered = true;
  }
  return answered;
}

void Object::send(std::string_view message, const Argument& argument, Receiver receiver) {
  if (!deliver(message, argument) && receiver == Receiver::required) {
    log::error("nothing on {} answers \"{}\"", path(), message);
  }
}

void Object::send_upwards(std::string_view message, const Argument& argument, Receiver receiver) {
  bool answered = false;
  // The |= does not stop at the first answer, so each object up to the top gets the message.
  for (Object* object = this; object; object = object->parent()) answered |= object->deliver(message, argument);
  if (!answered && receiver == Receiver::required) {
    log::error("nothing on or above {} answers \"{}\"", path(), message);
  }
}

float Object::shown_opacity() const {
  // 0.5 inside a parent shown at 0.5 gives 0.25; keeps_opacity_ cuts the object off from
  // everything above it.
  return parent_ && !keeps_opacity_ ? opacity_ * parent_->shown_opacity() : opacity_;
}

}  // namespace engine
