#pragma once

/// The 3D simulation, as the physics phase drives it.
namespace engine::world3d {

void begin_frame();
/// `share` tells how far into the frame the step ends. Answers false when there was no body to simulate.
bool step(float share);
void report_contacts();

}  // namespace engine::world3d
