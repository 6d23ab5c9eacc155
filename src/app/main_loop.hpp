#pragma once

#include "engine/platform/window.hpp"
#include "engine/runtime.hpp"

namespace app {

/// Runs sixty game frames a second, whatever the display does, until the game quits.
void run_main_loop(engine::Window& window, engine::Runtime& runtime);

}  // namespace app
