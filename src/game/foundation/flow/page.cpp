/*
 * Starts a page's entrance through the group helpers and probes the middle of the screen for
 * something lying over the page.
 */
#include "game/foundation/flow/page.hpp"

namespace game {

void Page::describe(Reflection<Page>& r) {
  r.field("objectsType1", &Page::objectsType1).field("objectsType2", &Page::objectsType2);
  r.field("objectsType3", &Page::objectsType3).field("val", &Page::val);
  r.action("Open", &Page::Open).action("Close", &Page::Close);
}

void Page::play_entrance(Entrance drop, Entrance grow) const {
  // Set on both copies, so a page reopened in mid-entrance ends its earlier tweens before new ones
  // begin.
  drop.stop_first = grow.stop_first = true;
  slide_in(objectsType1, Axis::y, val, drop);
  grow_in(objectsType2, grow);
  fade_in(objectsType3, {.time = 1, .stop_first = true});
}

bool is_covered(const Object& page) {
  const Object* on_top = ui::object_at(screen::rect().centre());
  // With nothing at the middle the page counts as uncovered.
  return on_top && !on_top->is_within(page);
}

}  // namespace game
