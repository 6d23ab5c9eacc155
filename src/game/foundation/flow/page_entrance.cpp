/*
 * Starts entrance tweens for whole groups of elements and switches their visibility. The three
 * entrances share one loop, which skips empty slots, can end older tweens and works out the
 * stagger. Each passes it a callback that adds its own starting offset, scale or alpha.
 */
#include "game/foundation/flow/page_entrance.hpp"

namespace game {
namespace {

void enter(const Group& group, const Entrance& entrance, const std::function<void(Object&, Tween)>& begin) {
  for (int i = 0; i < count_of(group); ++i) {
    if (!group[i]) continue;
    // Has to come before the new tween begins, or that one would be ended too.
    if (entrance.stop_first) stop_tweens(*group[i]);
    // Empty slots keep their place in the count: with a delay of 0.5 and a stagger of 0.1, index 3
    // waits 0.8.
    const float delay = entrance.delay + entrance.stagger * static_cast<float>(i);
    begin(*group[i], {.time = entrance.time, .delay = delay, .ease = entrance.ease, .real_time = entrance.real_time});
  }
}

}  // namespace

void slide_in(const Group& group, Axis axis, float offset, const Entrance& entrance) {
  enter(group, entrance, [=](Object& element, const Tween& tween) {
    move_from(element, tween.along(axis, element.position()[static_cast<int>(axis)] + offset));
  });
}

void grow_in(const Group& group, const Entrance& entrance, float from_scale) {
  enter(group, entrance, [=](Object& element, Tween tween) {
    tween.xyz = Vec3{from_scale};
    scale_from(element, tween);
  });
}

void fade_in(const Group& group, const Entrance& entrance) {
  enter(group, entrance, [](Object& element, Tween tween) {
    tween.alpha = 0;
    fade_from(element, tween);
  });
}

void set_all_active(const Group& group, bool active) {
  for (const Ref<Object>& element : group) {
    if (element) element->set_active(active);
  }
}

void show_only(const Group& group, int index) {
  // An index outside the group, such as -1, hides everything.
  for (int i = 0; i < count_of(group); ++i) {
    if (group[i]) group[i]->set_active(i == index);
  }
}

}  // namespace game
