/*
 * Staggers four groups of objects into view when the store popup is enabled, and switches between
 * its pages. A page change slides one strip to a stored pose, records the page in AtPosition and
 * refreshes the buttons. That index outlives a disable, so on_enable hides the right button again.
 */
#include "game/garage/hub/store_page.hpp"

namespace game {
namespace {

constexpr float far_left = -1000;  // world x

}  // namespace

static const Register<StorePage_QX> registered;

void StorePage_QX::describe(Reflection<StorePage_QX>& r) {
  r.base<Page>().field("objectsType4", &StorePage_QX::objectsType4).field("itemsTxt", &StorePage_QX::itemsTxt);
  r.field("Slider", &StorePage_QX::Slider).field("pagePoses", &StorePage_QX::pagePoses);
  r.field("prvNxtBtns", &StorePage_QX::prvNxtBtns);
  r.action("OpenMenu", &StorePage_QX::OpenMenu).action("gotoPage", &StorePage_QX::gotoPage);
}

void StorePage_QX::on_enable() {
  const Entrance rise{.time = 0.5f, .delay = 0.2f, .stagger = 0.1f};
  slide_in(objectsType1, Axis::y, val, {.time = 1, .delay = 0.2f, .stagger = 0.2f, .stop_first = true});
  slide_in(objectsType2, Axis::y, -val, rise);
  fade_in(objectsType3, {.time = 1, .stop_first = true});
  // The last group waits for the second: with four objects there, it starts at 0.2 + 0.1 * 4 =
  // 0.6, and each further element 0.2 later.
  float delay = rise.delay + rise.stagger * static_cast<float>(objectsType2.size());
  for (const Ref<Object>& element : objectsType4) {
    stop_tweens(*element);
    move_from(*element, {.x = far_left, .time = 1, .delay = delay});
    delay += 0.2f;
  }
  show_page_buttons();
}

void StorePage_QX::gotoPage(int num) {
  if (!has_index(pagePoses, num)) return;
  move_to(*Slider, {.xyz = pagePoses[num]->local_position(), .time = 0.5f, .space = Space::local});
  AtPosition = num;
  show_page_buttons();
}

void StorePage_QX::show_page_buttons() const {
  for (int i = 0; i < count_of(prvNxtBtns); ++i) prvNxtBtns[i]->set_active(i != AtPosition);
}

}  // namespace game
