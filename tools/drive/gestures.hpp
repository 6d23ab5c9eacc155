#pragma once

#include "drive/session.hpp"
#include "engine/input/input.hpp"

namespace drive {

/// Scripts number their own fingers from 0; whole gestures use this one.
inline constexpr int gesture_finger = 99;

/// Down for one frame, up in the next.
void tap(Session& session, Vec2 place);
void tap(Session& session, Key key);
void drag(Session& session, Vec2 from, Vec2 to, int frames);
/// Random taps, drags and keys, aimed mostly at visible controls. It never confirms quitting.
void monkey(Session& session, int frames);

}  // namespace drive
