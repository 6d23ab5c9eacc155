#pragma once

#include <cstdint>
#include <exception>

#include "engine/core/ref.hpp"

namespace engine {

class Object;
struct ComponentType;
template <class T>
class Reflection;

/// A part of an object. Engine parts (renderers, bodies, sources) derive from this; the game derives from `Behaviour`.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  const ComponentType& type() const { return *type_; }
  /// Rises in the order components were made, which in a scene is the file's order.
  uint64_t order() const { return order_; }

  /// The component's own switch, apart from its object's.
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  /// Enabled, and on an active object.
  bool is_active() const;

  /// Runs one of this component's steps. A step that throws is reported as a fault, and the frame goes on.
  template <class Step>
  void guarded(Step&& step) const {
    try {
      step();
    } catch (const std::exception& problem) {
      report(problem);
    }
  }

 protected:
  /// Its fields have been filled, from a file or an original. Runs on inactive objects and in snapshots too, so it
  /// is the place to build what should be seen, and no place to touch class-level state.
  virtual void on_loaded() {}
  /// Once, when its object is first active, even if the component is disabled.
  virtual void on_create() {}
  virtual void on_enable() {}
  virtual void on_disable() {}
  /// Only after `on_create`.
  virtual void on_destroy() {}
  /// Its object, or one above it, has a new parent.
  virtual void on_reparented() {}

  /// The engine's own book-keeping around `on_enable` and `on_disable`.
  virtual void join_frame() {}
  virtual void leave_frame() {}

 private:
  friend class Object;

  void create();
  void update_running();
  void report(const std::exception& problem) const;

  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  uint64_t order_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool doomed_ = false;
};

}  // namespace engine
