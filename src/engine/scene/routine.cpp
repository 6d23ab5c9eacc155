/*
 * Turns wait requests into absolute deadlines and steps a coroutine from one wait to the next.
 */
#include "engine/scene/routine.hpp"

#include "engine/scene/game_time.hpp"

namespace engine {

Wait next_frame() { return {Wait::For::next_frame}; }
Wait end_of_frame() { return {Wait::For::end_of_frame}; }
Wait seconds(float game_seconds) { return {Wait::For::game_time, game_time::now() + game_seconds}; }
Wait real_seconds(float real_seconds) { return {Wait::For::real_time, game_time::real_now() + real_seconds}; }

bool Routine::is_over() const {
  const auto& subject = handle_.promise().subject;
  // A subject that was never set does not end the routine; one whose component has gone does.
  return handle_.done() || (subject.was_set() && !subject);
}

void Routine::resume() {
  handle_.resume();
  if (handle_.promise().problem) std::rethrow_exception(handle_.promise().problem);
}

}  // namespace engine
