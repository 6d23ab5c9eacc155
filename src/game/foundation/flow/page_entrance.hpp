#pragma once

#include "game/prelude.hpp"

namespace game {

/// Elements of a page that enter in the same way.
using Group = std::vector<Ref<Object>>;

/// When and how the elements of a group arrive.
struct Entrance {
  float time = 1;
  float delay = 0;
  float stagger = 0;  ///< more delay for each further element
  Ease ease = Ease::out_expo;
  bool stop_first = false;  ///< end every other tween of the element
  bool real_time = false;
};

// Each element returns to where it rests, also when its entrance is cut short.

/// From `offset` away, in world units along one axis.
void slide_in(const Group& group, Axis axis, float offset, const Entrance& entrance);
void grow_in(const Group& group, const Entrance& entrance, float from_scale = 0);
void fade_in(const Group& group, const Entrance& entrance);

void set_all_active(const Group& group, bool active);
/// Shows the entry at `index`, if there is one, and hides the rest.
void show_only(const Group& group, int index);

}  // namespace game
