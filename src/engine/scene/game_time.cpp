/*
 * Keeps the game's clock in a few variables shared by these functions. begin_frame moves it on by
 * one sixtieth of a second times the scale, and now and frame report the same values until its
 * next call.
 */
#include "engine/scene/game_time.hpp"

#include <algorithm>

namespace engine::game_time {
namespace {

int64_t frames = 0;
double elapsed = 0;
double frame_delta = 0;
float time_scale = 1;
bool in_physics_step = false;

}  // namespace

double now() { return elapsed; }
double real_now() { return static_cast<double>(frames) / frames_per_second; }
float delta() { return in_physics_step ? physics_step : static_cast<float>(frame_delta); }
int64_t frame() { return frames; }

float scale() { return time_scale; }
void set_scale(float scale) { time_scale = std::max(scale, 0.f); }

void begin_frame() {
  ++frames;
  // Fixed once per frame: a scale of 0.5 gives 1/120 s.
  frame_delta = double{time_scale} / frames_per_second;
  elapsed += frame_delta;
}

void set_in_physics_step(bool inside) { in_physics_step = inside; }

void reset() {
  frames = 0;
  elapsed = frame_delta = 0;
  time_scale = 1;
  in_physics_step = false;
}

}  // namespace engine::game_time
