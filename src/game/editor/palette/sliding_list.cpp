/*
 * Clones a scene button into a row, and slides a list and its second button between a closed
 * place, read once at creation, and an open one; a test ride closes the list and then hides the
 * buttons.
 */
#include "game/editor/palette/sliding_list.hpp"

namespace game {
namespace {

constexpr float slide_time = 0.5f;

}  // namespace

void ButtonRow::fill_up_to(int count) {
  Object& original = gob->object();
  items = {gob};
  // The original counts as the first: a count of 3 with a gob named Item gives Item, Item0 and
  // Item1.
  for (int i = 0; i + 1 < count; ++i) {
    Object& copy = clone(original, {.parent = original.parent()});
    copy.set_name(original.name() + to_text(i));
    items.emplace_back(copy.require<Image>());
  }
}

void SlidingList::describe(Reflection<SlidingList>& r) {
  r.field("gob", &SlidingList::gob).field("ListObject", &SlidingList::ListObject);
  r.field("ListButton", &SlidingList::ListButton).field("ListButton2", &SlidingList::ListButton2);
}

void SlidingList::on_create() {
  list_closed_at_ = ListObject->local_position();
  button_closed_at_ = ListButton2->local_position();
}

void SlidingList::slide(bool open) {
  const Vec3 shift = open ? travel_ : Vec3{};
  for (const auto& [part, closed_at] : {std::pair{ListObject, list_closed_at_}, {ListButton2, button_closed_at_}}) {
    move_to(*part, {.xyz = closed_at + shift, .time = slide_time, .space = Space::local});
  }
}

void SlidingList::TestingOpened() {
  hide_list();
  after(slide_time, &SlidingList::HideListButton);
}

void SlidingList::EditorOpened() {
  // Otherwise a return to the editor within the half second would have its buttons hidden again.
  cancel(&SlidingList::HideListButton);
  show_buttons(true);
}

void SlidingList::show_buttons(bool shown) {
  ListButton->set_active(shown);
  ListButton2->set_active(shown);
}

}  // namespace game
