#pragma once

/// The 2D simulation, as the physics phase drives it.
namespace engine::world2d {

void begin_frame();
/// `share` tells how far into the frame the step ends.
void step(float share);
void report_contacts();

}  // namespace engine::world2d
