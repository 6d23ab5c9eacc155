/*
 * Advances both worlds in fixed steps until they catch up with game time, then shows the bodies
 * between their last two steps. Within a step, object poses and simulated poses are synchronised
 * around the behaviours and around each world, and contacts are reported once both worlds have
 * moved. The table of layers kept apart is shared by both.
 */
#include "engine/physics/physics.hpp"

#include <bitset>

#include "engine/core/lists.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics2d/world.hpp"
#include "engine/physics3d/world.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_time.hpp"

namespace engine {
namespace physics {
namespace {

std::array<std::bitset<layer_count>, layer_count> apart;
int64_t steps_taken = 0;

// Dividing a whole count by a whole rate avoids the drift of summing a rounded step: at 0.02 the
// rate is 50, and 150 steps give exactly 3.
double simulated_until() { return static_cast<double>(steps_taken) / std::lround(1 / game_time::physics_step); }

/// `share` tells how far into this frame's stretch of game time the step ends.
void step(float share) {
  Body::show_all(1);
  Behaviour::run_step(&Behaviour::on_physics_step);
  Body::take_all_moves();
  world2d::step(share);
  Body::show_all(1);
  if (world3d::step(share)) Body::show_all(1);
  world2d::report_contacts();
  world3d::report_contacts();
  Body::take_all_moves();
}

}  // namespace

void set_layers_meet(int a, int b, bool meet) {
  // Both entries are written to keep the table symmetric; a layer out of range is ignored.
  if (has_index(apart, a) && has_index(apart, b)) apart[a][b] = apart[b][a] = !meet;
}

bool layers_meet(int a, int b) { return !apart[a][b]; }

void reset() {
  apart = {};
  steps_taken = 0;
}

LayerMask layers_met_by(int layer) { return ~static_cast<LayerMask>(apart[layer].to_ulong()); }

void run_due_steps() {
  const float frame_delta = game_time::delta();
  // No time has passed, and the share below divides by this value.
  if (frame_delta == 0) return;
  Body::take_all_moves();
  world2d::begin_frame();
  world3d::begin_frame();
  game_time::set_in_physics_step(true);
  const auto time_left = [] { return game_time::now() - simulated_until(); };
  while (time_left() + game_time::tolerance >= game_time::physics_step) {
    ++steps_taken;
    // The count has already risen, so `time_left` is what remains after this step. A 0.05 frame
    // with 0.02 steps and nothing left over gives shares 0.4 and 0.8, and the final display uses
    // 0.01 / 0.02 = 0.5.
    step(1 - static_cast<float>(time_left()) / frame_delta);
  }
  game_time::set_in_physics_step(false);
  Body::show_all(static_cast<float>(time_left()) / game_time::physics_step);
}

}  // namespace physics

static const Register<LayerRule> registered;

void LayerRule::describe(Reflection<LayerRule>& r) {
  r.field("layer", &LayerRule::layer).field("ignores", &LayerRule::ignores);
}

void LayerRule::set(bool meet) const {
  for (const int other : ignores) physics::set_layers_meet(layer, other, meet);
}

}  // namespace engine
