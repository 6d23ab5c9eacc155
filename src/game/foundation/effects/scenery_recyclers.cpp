/*
 * Makes a few pieces of scenery look endless by moving them and putting them back once they pass a
 * limit. The track and the menu road advance by a fixed step a frame, while the two background
 * blocks move only in answer to the main camera's x. Reflection supplies the pieces, and the
 * blocks' start positions are stored at start for a later reset.
 */
#include "game/foundation/effects/scenery_recyclers.hpp"

namespace game {

static const Register<LoopTrack, menuCartRide, ScenarioCamTrigger> registered;

void LoopTrack::describe(Reflection<LoopTrack>& r) { r.field("Objects", &LoopTrack::Objects); }

void LoopTrack::on_frame() {
  constexpr float drift = -0.5f;  // a frame
  for (const Ref<Object>& piece : Objects) {
    // Runs before each piece's step, so a wrapped piece that crosses the left end is put back
    // before the next one moves; the last in the list waits for the next frame.
    wrap_pieces();
    if (piece) piece->translate(x_axis * drift);
  }
}

void LoopTrack::wrap_pieces() const {
  constexpr int wrapping_pieces = 8;
  constexpr float left_end = -400.292f, right_end = 882.4983f;
  for (const Ref<Object>& piece : Objects | std::views::take(wrapping_pieces)) {
    if (piece && piece->position().x <= left_end)
      piece->set_local_position({right_end, piece->position().y, piece->position().z});
  }
}

void menuCartRide::describe(Reflection<menuCartRide>& r) {
  r.field("mainRoad1", &menuCartRide::mainRoad1).field("mainRoad2", &menuCartRide::mainRoad2);
}

void menuCartRide::on_frame() {
  constexpr float first_road_rest = -3174.573f, road_end = 447.2114f;
  const auto recycle = [&](Object& road, float creeps_below) {
    if (road.position().z < creeps_below) road.set_local_position(road.position() + z_axis);
    // Tests the position after the step above: the second road at z = 447 steps to 448, passes the
    // end and returns to 0 in the same frame. The first road stops creeping once it reaches its
    // rest.
    if (road.position().z >= road_end) road.set_local_position({mainRoad1->position().x, road.position().y, 0});
  };
  if (!mainRoad1 || !mainRoad2) return;
  recycle(*mainRoad1, first_road_rest);
  recycle(*mainRoad2, road_end);
}

void ScenarioCamTrigger::describe(Reflection<ScenarioCamTrigger>& r) {
  using S = ScenarioCamTrigger;
  r.field("scenario1", &S::scenario1).field("scenario1Trigger", &S::scenario1Trigger);
  r.field("scenario2", &S::scenario2).field("scenario2Trigger", &S::scenario2Trigger);
  r.action("ResetScenarios", &S::ResetScenarios);
}

void ScenarioCamTrigger::on_start() {
  me = this;
  // ResetScenarios returns to these positions, so they are read before on_frame moves a block.
  // Both blocks must be set by now.
  scen1StartPos = scenario1->position();
  scen2StartPos = scenario2->position();
  log::debug("scen1StartPos{}", to_text(scen1StartPos));
  log::debug("scen2StartPos{}", to_text(scen2StartPos));
}

void ScenarioCamTrigger::on_frame() {
  constexpr float block_length = 91;
  const Camera* camera = Camera::main();
  if (!camera) return;
  // Positive while the trigger lies at a greater x than the camera. Both differences are taken
  // before any block moves, so the tests below don't see this frame's moves.
  defference1 = scenario1Trigger->position().x - camera->object().position().x;
  defference2 = scenario2Trigger->position().x - camera->object().position().x;
  const auto put_beside = [&](Object& block, const Object& other, float side) {
    block.set_position({other.position().x + side * block_length, scenario2->position().y, scenario2->position().z});
  };
  // From 20 to 30 the first trigger moves nothing, which keeps the block from flipping sides. The
  // order counts when two tests pass: with scenario1 at x = 0, differences above 30 and 100 put
  // scenario2 at -91 and then scenario1 at -182.
  if (defference1 > 30) put_beside(*scenario2, *scenario1, -1);
  if (defference2 > 100) put_beside(*scenario1, *scenario2, -1);
  if (defference1 < 20) put_beside(*scenario2, *scenario1, 1);
  if (defference2 < -60) put_beside(*scenario1, *scenario2, 1);
}

void ScenarioCamTrigger::ResetScenarios() {
  scenario1->set_position(scen1StartPos);
  scenario2->set_position(scen2StartPos);
}

}  // namespace game
