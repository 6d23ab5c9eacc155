#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

enum class Space { world, local };
/// Whether a search also looks at inactive objects.
enum class Search { active, all };
/// Whether a message that nothing answers is an error.
enum class Receiver { optional, required };

/// What a button or a message hands to an action.
using Argument = std::variant<std::monostate, int, float, bool, std::string, Ref<Object>>;

/// Rays pass through objects on this layer; scene files call it "Ignore Raycast".
inline constexpr int ignore_raycast_layer = 2;
inline constexpr int layer_count = 32;

/// A node of the scene: a named transform that owns its components and children.
class Object final : public Tracked {
 public:
  explicit Object(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = std::clamp(layer, 0, layer_count - 1); }
  /// "/Canvas/Pause/Title"
  std::string path() const;

  // --- Activity

  /// This object and all above it are switched on.
  bool is_active() const { return active_; }
  /// Its own switch alone.
  bool is_switched_on() const { return switched_on_; }
  /// Runs the creation, enable or disable steps of everything below, inside the call.
  void set_active(bool on);
  void show() { set_active(true); }
  void hide() { set_active(false); }
  /// How often it has become inactive, by which a routine or tween can tell that it was hidden in between.
  uint32_t times_hidden() const { return times_hidden_; }
  /// Takes effect at the frame's end.
  void destroy();
  void destroy_after(float seconds);
  void destroy_component(Component& component);
  bool is_doomed() const;
  /// Makes it a top-level object that outlives scene loads.
  void keep_across_scenes();

  // --- Hierarchy

  /// Null for a top-level object.
  Object* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  /// As `parent`, but a top-level object gives the hidden object that holds its scene.
  Object* holder() const { return parent_; }
  Object& topmost() { return parent() ? parent_->topmost() : *this; }
  /// Do not add or move children while walking this.
  auto children() const {
    return children_ | std::views::transform([](const std::unique_ptr<Object>& child) -> Object& { return *child; });
  }
  int child_count() const { return static_cast<int>(children_.size()); }
  Object* child(int index) const;
  /// By a path of child names such as "Panel/Title"; inactive objects count.
  Object* find_child(std::string_view path) const;
  /// The first object of that name at any depth below; inactive objects count.
  Object* find_below(std::string_view name) const;
  bool is_within(const Object& ancestor) const;
  /// Keeps the world pose, or else the local one. Null makes it a top-level object.
  void set_parent(Object* parent, Space keep = Space::world);
  Object& add_child(std::string name);
  /// Calls `visit` on this object and those below, parents first.
  template <class Visit>
  void walk(Visit&& visit, Search search = Search::all) {
    if (search == Search::active && !active_) return;
    visit(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->walk(visit, search);
  }

  // --- Components

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Runs its creation and enable steps inside the call when the object is active.
  template <class T>
  T& add() {
    return add<T>([](T&) {});
  }
  /// `set_up` fills the new component's fields before any of its steps run.
  template <class T, class SetUp>
  T& add(SetUp&& set_up) {
    auto& component = static_cast<T&>(attach(std::make_unique<T>(), typeid(T)));
    set_up(component);
    awaken(component);
    return component;
  }
  template <class T>
  T* get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// For a component that the scene must provide: its absence is a fault.
  template <class T>
  T& require() const {
    return *Ref<T>{get<T>()};
  }
  /// On this object or the nearest one above.
  template <class T>
  T* get_above() const {
    T* own = get<T>();
    return own || !parent_ ? own : parent_->get_above<T>();
  }
  /// On this object or, depth first, below it.
  template <class T>
  T* get_below(Search search = Search::active) const {
    if (T* own = get<T>()) return own;
    for (const auto& child : children_) {
      if (search == Search::active && !child->active_) continue;
      if (T* found = child->get_below<T>(search)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> all_below(Search search = Search::active) {
    std::vector<T*> found;
    const auto collect = [&](Object& object) {
      for (const auto& component : object.components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    };
    walk(collect, search);
    return found;
  }

  // --- Messages: every component with an action of that name gets it, if its object is active.

  void send(std::string_view message, const Argument& argument = {}, Receiver receiver = Receiver::optional);
  void send_upwards(std::string_view message, const Argument& argument = {}, Receiver receiver = Receiver::optional);

  // --- Transform

  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_scale() const { return local_scale_; }
  /// In 0..360; angles that were set read back as they were set.
  Vec3 local_euler() const;
  void set_local_position(Vec3 position);
  void set_local_rotation(Quat rotation);
  void set_local_euler(Vec3 degrees);
  void set_local_scale(Vec3 scale);

  Vec3 position() const { return Vec3{matrix()[3]}; }
  Quat rotation() const { return world().rotation; }
  Vec3 scale() const { return world().scale; }
  Vec3 euler() const;
  Pose pose() const { return {position(), rotation()}; }
  const Mat4& matrix() const { return world().matrix; }
  void set_position(Vec3 position);
  /// One world coordinate; the others stay.
  void set_position(Axis axis, float value);
  void set_rotation(Quat rotation);
  void set_euler(Vec3 degrees);
  void set_pose(const Pose& pose);

  Vec3 right() const { return rotation() * x_axis; }
  Vec3 up() const { return rotation() * y_axis; }
  Vec3 forward() const { return rotation() * z_axis; }
  /// Local means along, or about, the object's own axes.
  void translate(Vec3 offset, Space space = Space::local);
  void rotate(Vec3 degrees, Space space = Space::local);
  void look_at(Vec3 target, Vec3 up = y_axis);
  Vec3 to_world(Vec3 local_point) const { return transform_point(matrix(), local_point); }
  /// A scale of 0 counts as 1 here.
  Vec3 to_local(Vec3 world_point) const { return offset_to_local(world_point - position()); }
  Vec3 offset_to_local(Vec3 world_offset) const;
  /// Changes whenever the world pose does.
  uint32_t pose_version() const { return world().version; }

  // --- Opacity multiplies down the tree, into everything that is drawn.

  float opacity() const { return opacity_; }
  void set_opacity(float opacity) { opacity_ = clamp01(opacity); }
  float shown_opacity() const;
  /// Fades from further up stop here.
  bool keeps_opacity() const { return keeps_opacity_; }

 private:
  friend class SceneTree;
  friend class Assembly;

  struct World {
    Mat4 matrix{1};
    Quat rotation;
    Vec3 scale{1};
    uint32_t version = 0;
    bool stale = true;
  };

  const World& world() const {
    if (world_.stale) update_world();
    return world_;
  }
  void update_world() const;
  void mark_stale();
  bool parent_is_unturned() const { return !parent_ || parent_->rotation() == Quat{}; }

  Component& attach(std::unique_ptr<Component> component, std::type_index type);
  void awaken(Component& component);
  Object& adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> detach();
  void finish_loading();
  void update_activity();
  void collect_activity_changes(std::vector<Component*>& changed);
  static void run_activity_steps(const std::vector<Component*>& changed);
  bool deliver(std::string_view message, const Argument& argument);
  void shut_down();
  void remove_component(Component& component);

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool switched_on_ = true;
  bool active_ = false;
  bool doomed_ = false;
  bool kept_ = false;
  bool keeps_opacity_ = false;
  uint32_t times_hidden_ = 0;
  float opacity_ = 1;

  Vec3 local_position_;
  Quat local_rotation_;
  Vec3 local_scale_{1};
  std::optional<Vec3> given_euler_;
  mutable World world_;

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
