/*
 * Works out whether a component should be running from its own switch, its object's state and
 * whether it was created, and calls the enable or disable steps only when the answer changes.
 */
#include "engine/scene/component.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/reflection.hpp"

namespace engine {

void Component::set_enabled(bool enabled) {
  enabled_ = enabled;
  update_running();
}

bool Component::is_active() const { return enabled_ && object_->is_active(); }

void Component::create() {
  if (created_ || !object_->is_active() || object_->is_doomed()) return;
  created_ = true;
  guarded([this] { on_create(); });
}

void Component::update_running() {
  const bool should_run = created_ && is_active() && !doomed_ && !object_->is_doomed();
  if (should_run == running_) return;
  // Stored before the steps run: if `on_enable` switches the component off, the nested call sees
  // it running and takes it out properly.
  running_ = should_run;
  if (running_) {
    join_frame();
    guarded([this] { on_enable(); });
  } else {
    leave_frame();
    guarded([this] { on_disable(); });
  }
}

void Component::report(const std::exception& problem) const {
  log::fault("{} on {}: {}", type_->name, object_->path(), problem.what());
}

}  // namespace engine
