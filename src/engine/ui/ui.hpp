#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class Control;

/// The canvases as a whole: what is hit where, the input phase and the painting.
namespace ui {

/// The topmost UI object that takes a touch there.
Object* object_at(Vec2 screen_point);
/// The control that would get it, interactable or not.
Control* control_at(Vec2 screen_point);
/// Whether the pointer's latest press landed on a canvas, even if that has since been hidden.
bool press_was_on_ui();

/// Lays every widget out again when the window's size has changed.
void follow_window();
/// Hands this frame's touches to controls and colliders.
void process_input();
/// Lets grids and lists catch up with what the frame has changed.
void update();
/// Everything that is drawn in screen space.
DrawList paint();
/// Lets go of every grip and forgets the latest press, as at the program's start.
void reset();

}  // namespace ui
}  // namespace engine
