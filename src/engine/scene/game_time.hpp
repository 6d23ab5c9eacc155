#pragma once

#include <cstdint>

/// Game time follows the time scale and counts from the program's start. Real time counts frames, whatever the scale.
namespace engine::game_time {

inline constexpr int frames_per_second = 60;
inline constexpr float frame_length = 1.f / frames_per_second;
inline constexpr float physics_step = 0.02f;
/// Lets a wait of 0.1 s end on the sixth frame although neither number is exact in binary.
inline constexpr double tolerance = 1e-5;

double now();
double real_now();
/// The game time that this frame covers; inside a physics step, the step's length.
float delta();
int64_t frame();

float scale();
/// 0 pauses, below 1 is slow motion. It counts from the next frame.
void set_scale(float scale);

// For the runtime.
void begin_frame();
/// Back to the program's start: no frames, no time, a scale of 1.
void reset();
void set_in_physics_step(bool inside);

}  // namespace engine::game_time
