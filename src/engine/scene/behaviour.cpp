/*
 * Decides when behaviours get their start and repeating steps. One that joins in frame 7 has its
 * first repeating step in frame 8 at the earliest, and only once started.
 */
#include "engine/scene/behaviour.hpp"

#include "engine/scene/game_time.hpp"

namespace engine {
namespace {

bool starts_are_due = false;

}  // namespace

void Behaviour::join_frame() {
  Listed::join_frame();
  enabled_in_ = game_time::frame();
  starts_are_due |= !started_;
}

void Behaviour::run_due_starts() {
  // An `on_start` may bring in more behaviours; they raise the flag again and get their start in
  // another round.
  while (std::exchange(starts_are_due, false)) {
    notify_all([](Behaviour& behaviour) {
      if (!behaviour.object().is_doomed() && !std::exchange(behaviour.started_, true)) behaviour.on_start();
    });
  }
}

void Behaviour::run_step(void (Behaviour::*step)()) {
  notify_all([step, frame = game_time::frame()](Behaviour& behaviour) {
    if (behaviour.started_ && behaviour.enabled_in_ < frame) (behaviour.*step)();
  });
}

}  // namespace engine
