#pragma once

#include <span>
#include <string>
#include <vector>

#include "drive/session.hpp"
#include "engine/scene/object.hpp"

/// What a player can see and reach. Places are screen pixels from the bottom left, as in the engine.
namespace drive {

struct VisibleControl {
  Rect rect;
  std::string name;
  std::vector<std::string> calls;
  std::vector<std::string> labels;
  /// Why a tap on its middle would not work; empty when it would.
  std::string obstacle;
};

std::vector<std::string> visible_texts();
std::vector<VisibleControl> visible_controls();
/// Whether the active object of that name lies over none of the controls that can be tapped, the texts that can be read
/// and the pictures smaller than half the window, outside itself.
bool lies_clear(const std::string& name);
/// The place of `X Y`, `call Class.Method`, `text LABEL` or `object NAME`. Throws `Failure` when it cannot be tapped.
Vec2 locate(std::span<const std::string> target);
/// Scripts count from the top left; this goes either way.
Vec2 flipped(Vec2 point);

}  // namespace drive
