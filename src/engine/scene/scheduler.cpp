/*
 * Runs delayed calls and routines for their components, from two lists that may grow while entries
 * run. Cancelling or stopping only empties an entry's owner; the run functions pass over such
 * entries and remove them after their loops. Due calls run by due time, routines in the order they
 * were started, and both go through their owner's guarded().
 */
#include "engine/scene/scheduler.hpp"

#include <list>

#include "engine/scene/game_time.hpp"
#include "engine/scene/object.hpp"

namespace engine::scheduler {
namespace {

struct DelayedCall {
  Ref<Component> owner;  // emptied to cancel
  MethodId method;
  double due;
  float interval;
  // Tells calls that existed when a run began from those added during it.
  uint64_t request;
  std::function<void()> call;

  bool matches(const Component& component, const std::optional<MethodId>& wanted) const {
    return owner.get() == &component && (!wanted || method == *wanted);
  }
};

struct RunningRoutine {
  Ref<Component> owner;  // emptied to stop
  // The object's count at the start. A different count later ends the routine, even if the object
  // is active again.
  uint32_t times_hidden;
  RoutineId id;
  Routine routine;
  int64_t started_in = game_time::frame();
  int64_t resumed_in = -1;

  bool is_over() const {
    return !owner || routine.is_over() || !owner->object().is_active() ||
           owner->object().times_hidden() != times_hidden;
  }

  // Each pass takes only its own kind of wait. A timed wait begun in frame 7 is met in frame 8 at
  // the earliest, while a wait for the frame's end can be met in frame 7 itself.
  bool is_due(bool at_frame_end) const {
    const auto [kind, until] = routine.wait();
    if (resumed_in == game_time::frame() || at_frame_end != (kind == Wait::For::end_of_frame)) return false;
    if (at_frame_end) return true;
    const double now = kind == Wait::For::real_time ? game_time::real_now() : game_time::now();
    return started_in < game_time::frame() && until <= now + game_time::tolerance;
  }

  void resume() {
    owner->guarded([this] { routine.resume(); });
  }
};

// Lists, because entries are added while others run.
std::list<DelayedCall> calls;
std::list<RunningRoutine> routines;
uint64_t requests = 0;

DelayedCall* earliest_due(uint64_t last_request) {
  DelayedCall* earliest = nullptr;
  for (DelayedCall& call : calls) {
    if (!call.owner || call.request > last_request || call.due > game_time::now() + game_time::tolerance) continue;
    // Calls due within the tolerance of each other count as simultaneous, and the one requested
    // first wins.
    if (!earliest || call.due < earliest->due - game_time::tolerance) earliest = &call;
  }
  return earliest;
}

void resume_due(bool at_frame_end) {
  for (RunningRoutine& running : routines) {
    // Testing is_over first also ensures that there is an owner to resume through.
    if (running.is_over() || !running.is_due(at_frame_end)) continue;
    running.resumed_in = game_time::frame();
    running.resume();
  }
  routines.remove_if(std::mem_fn(&RunningRoutine::is_over));
}

}  // namespace

void add_call(Component& owner, MethodId method, float delay, float interval, std::function<void()> call) {
  calls.push_back({owner, method, game_time::now() + delay, interval, ++requests, std::move(call)});
}

void cancel_calls(const Component& owner, std::optional<MethodId> method) {
  for (DelayedCall& call : calls) {
    if (call.matches(owner, method)) call.owner = nullptr;
  }
}

RoutineId start_routine(Component& owner, Routine routine) {
  // The reference survives routines started by the first step, since a list does not move its
  // entries.
  RunningRoutine& running =
      routines.emplace_back(RunningRoutine{owner, owner.object().times_hidden(), ++requests, std::move(routine)});
  if (!running.routine.is_over()) running.resume();
  // Ends the routine for good; otherwise it might go on once the object is activated.
  if (!owner.object().is_active()) running.owner = nullptr;
  return running.id;
}

void stop_routines(const Component& owner, std::optional<RoutineId> id) {
  for (RunningRoutine& running : routines) {
    if (running.owner.get() == &owner && (!id || running.id == *id)) running.owner = nullptr;
  }
}

void run_due_calls() {
  // A call requested by one of these waits for the next frame, even without a delay.
  const uint64_t last_request = requests;
  while (DelayedCall* due = earliest_due(last_request)) {
    // Taken first, because a call without an interval loses its owner before it runs.
    const Component& owner = *due->owner;
    // Counted from the due time, not from now, so a late frame catches up: due at 10 with an
    // interval of 0.5, a call runs three times at 11.2, for 10, 10.5 and 11.
    due->due += due->interval;
    if (due->interval <= 0) due->owner = nullptr;
    owner.guarded(due->call);
  }
  calls.remove_if([](const DelayedCall& call) { return !call.owner; });
}

void resume_routines() { resume_due(false); }
void resume_end_of_frame_routines() { resume_due(true); }

// The counter runs on, so an old routine id cannot match a later routine.
void clear() {
  calls.clear();
  routines.clear();
}

}  // namespace engine::scheduler
