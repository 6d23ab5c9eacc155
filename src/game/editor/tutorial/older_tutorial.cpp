/*
 * Runs a scripted lesson whose state is the static step `HelpCount`. The editor asks `allows_drag`
 * and `forbids_zoom` for permission and reports what happened through `accepts_piece`,
 * `handle_released`, `view_dragged` and `zoomed_in`. Those reports do nothing unless they match
 * the current step; a match moves the arrow and changes the step, and `go_to` swaps the pop-up's
 * picture to suit.
 */
#include "game/editor/tutorial/older_tutorial.hpp"

#include "game/editor/pieces/piece_handle.hpp"

namespace game {

static const Register<TutorialCheck> registered;

void TutorialCheck::describe(Reflection<TutorialCheck>& r) {
  using T = TutorialCheck;
  r.field("helpArrow", &T::helpArrow).field("MainPopUp", &T::MainPopUp).field("allTextures", &T::allTextures);
  r.field("Arrowdirection", &T::Arrowdirection).field("planess", &T::planess);
}

void TutorialCheck::on_start() {
  mee = this;
  inTutorialMoode = true;
  HelpCount = place_first;
}

void TutorialCheck::on_frame() {
  if (!input::pointer_released() || !RTController::selectedObject) return;
  const float y = RTController::selectedObject->position().y;
  if (y >= Deadpoint) return;
  // The limit only ever sinks, staying 5 below the piece that lowered it: from -6, a release at -8
  // sets -13, and a later one at -10 changes nothing.
  Deadpoint = y - 5;
  log::debug("{} kill point", to_text(y));
}

bool TutorialCheck::allows_drag() {
  if (HelpCount == place_first) return true;
  // Outside the two moving steps the selection is dropped, so the next line refuses the drag. Past
  // this point the step is `move_first` or `move_second`, which the index below relies on.
  if (!holds_selection()) RTController::selectedObject = nullptr;
  if (!RTController::selectedObject) return false;
  const std::string& name = RTController::selectedObject->name();
  if (HelpCount == move_second) log::debug("{} aaaaaaaaaa", name);
  return name == ObjecttoSelect[HelpCount == move_first ? 0 : 1];
}

bool TutorialCheck::accepts_piece(std::string_view name) {
  if (HelpCount == place_first && name == ObjecttoSelect[0]) {
    point_at({0.542f, 0.62f}, 2);
  } else if (HelpCount == place_second && name == ObjecttoSelect[1]) {
    point_at({0.87f, 0.3f});
    show_plane(0, false);
    show_plane(1, true);
  } else {
    return false;
  }
  // Relies on each placing step being followed directly by its moving step in `Step`: 0 to 1, and
  // 4 to 5.
  go_to(HelpCount + 1);
  return true;
}

void TutorialCheck::handle_released(const Object& handle) {
  const Vec3 at = handle.position();
  // A single chain, so one release advances one step at most. The release inside this box leads to
  // `let_go`, and the next release, wherever it is, leads on to `swipe`.
  if (HelpCount == move_first && at.x >= 4.5f && at.x <= 6.6f && at.y >= -5.7f && at.y <= -4.5f) {
    go_to(let_go);
    point_at({0.67f, 0.62f}, 0);
    log::debug(" objectmatched  ");
  } else if (HelpCount == let_go) {
    hide_arrow();
    go_to(swipe);
  } else if (HelpCount == move_second && at.x >= 16 && at.y <= -3.2f && handle.local_euler().z > 16) {
    log::debug("entering  ");
    go_to(remove_second);
  } else if (HelpCount == remove_second) {
    point_at({0.3f, -0.01f}, 1);
    // Jumps from 6 to 9; no step has the values between.
    go_to(zoom);
    show_plane(2, false);
    RTController::remove_selection();
  }
}

void TutorialCheck::view_dragged() {
  if (HelpCount != swipe) return;
  point_at({0.27f, 0.71f});
  // The step changes at once, so further dragging within the second fails the test above and
  // starts no second timer. The picture follows in `swipedit`, which shows whatever step is
  // current by then.
  ++HelpCount;
  after(1, &TutorialCheck::swipedit);
}

void TutorialCheck::swipedit() {
  go_to(HelpCount);
  log::debug("{} count num", HelpCount);
}

void TutorialCheck::zoomed_in() {
  if (HelpCount != zoom) return;
  point_at({0.71f, -0.01f}, 1);
  show_plane(2, false);
  // Step 10 has no name. It is not below `zoom`, so zooming stays allowed.
  go_to(zoom + 1);
}

void TutorialCheck::go_to(int step) {
  HelpCount = step;
  // Pictures are indexed by step, so a new step in the middle of `Step` shifts the pictures of
  // those after it.
  MainPopUp->texture = entry(allTextures, step);
}

void TutorialCheck::point_at(Vec2 place, std::optional<int> picture) {
  // Also brings the arrow back after `hide_arrow`. Without a picture the arrow keeps its last one.
  helpArrow->set_enabled(true);
  helpArrow->object().set_position({place, 0});
  if (picture) helpArrow->texture = entry(Arrowdirection, *picture);
}

void TutorialCheck::show_plane(int index, bool shown) {
  if (const Ref<Object> plane = entry(planess, index)) plane->set_active(shown);
}

}  // namespace game
