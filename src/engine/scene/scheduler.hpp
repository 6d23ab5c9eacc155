#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/event.hpp"
#include "engine/scene/routine.hpp"

/// The delayed calls and routines of all components. The game reaches it through `Behaviour`.
namespace engine::scheduler {

using RoutineId = uint64_t;

/// An interval above 0 repeats the call.
void add_call(Component& owner, MethodId method, float delay, float interval, std::function<void()> call);
// Without a method or an id, these mean all of the owner's.
void cancel_calls(const Component& owner, std::optional<MethodId> method);
RoutineId start_routine(Component& owner, Routine routine);
void stop_routines(const Component& owner, std::optional<RoutineId> id);

void run_due_calls();
void resume_routines();
void resume_end_of_frame_routines();
void clear();

}  // namespace engine::scheduler
