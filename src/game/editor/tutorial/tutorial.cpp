/*
 * Shows a help picture for each stage of a first session in the editor. The editor calls the
 * static hooks, which reach the scene's instance through `Obj`; `go_to` stores the step in
 * `Helpcount` and `Nexthelp` chooses what to show for it. Most pictures wait half a second:
 * `show_later` leaves the number in `HelpNum`, and `CallAfterDlay` reads it with `Xpos` and `Ypos`
 * when the time is up. These values are static and outlast the scene.
 */
#include "game/editor/tutorial/tutorial.hpp"

#include "game/editor/scene/editor_pause.hpp"

namespace game {
namespace {

// Indexed by `Direction`, so `up` is 180 and `down` is 0. `no_arrow` and `move_picture` lie past
// the end, which is how `ShowHelp` knows to hide the arrow.
constexpr std::array<float, 4> arrow_angles{180, 90, 0, 270};
const Vec2 first_item_arrow{-579, 72};

void switch_button(const Ref<Button>& button, bool on) {
  // `switch_items` passes on whatever it finds on a child, which may be no button.
  if (!button) return;
  button->set_enabled(on);
  button->interactable = on;
}

void place_next_picture(int x, int y) {
  Tutorialhelp::Xpos = x;
  Tutorialhelp::Ypos = y;
}

}  // namespace

static const Register<TutSprite, Tutorialhelp> registered;

void TutSprite::describe(Reflection<TutSprite>& r) { r.field("tutImages", &TutSprite::tutImages); }

void Tutorialhelp::describe(Reflection<Tutorialhelp>& r) {
  using T = Tutorialhelp;
  r.field("Objlistpar", &T::Objlistpar).field("Inventorylist", &T::Inventorylist);
  r.field("Inventorybtn", &T::Inventorybtn).field("Snapbtn", &T::Snapbtn).field("Themebtn", &T::Themebtn);
  r.field("Endpointbtn", &T::Endpointbtn).field("Startpointbtn", &T::Startpointbtn);
  r.field("Testlevelbtn", &T::Testlevelbtn).field("Help_images", &T::Help_images).field("HelpHolder", &T::HelpHolder);
  r.field("Arrow", &T::Arrow).field("okBtn", &T::okBtn).action("gotoEditor", &T::gotoEditor);
  r.action("Disableobjbutton", &T::Disableobjbutton).action("DisbleStartPoint", &T::DisbleStartPoint);
}

void Tutorialhelp::on_create() {
  HelpHolder->hide();
  Obj = this;
  // The step is static, so a second visit would otherwise resume where the last one ended.
  if (HelpMode) Helpcount = began;
}

void Tutorialhelp::on_start() {
  if (!HelpMode) return;
  Help_images->hide();
  after(2, &Tutorialhelp::Disablescrollbar);
  after(1, &Tutorialhelp::Disableallbtns);
  // Has to run after `Disableallbtns`, which switches every palette item off; this one switches
  // the first back on.
  after(1, &Tutorialhelp::Checknow);
}

void Tutorialhelp::go_to(int step) {
  if (!is_live()) return;
  Helpcount = step;
  Obj->Nexthelp();
}

bool Tutorialhelp::handle_turned(float angle) {
  // Both bounds are excluded: 20 and 25 fail, 22 passes. Success sets the step without showing
  // anything; an `advance()` after it goes on to `turned_last`.
  if (!Obj || angle <= 20 || angle >= 25) return false;
  Helpcount = placed;
  return true;
}

bool Tutorialhelp::handle_dropped(Vec2 place) {
  // Here the bounds count as hits. As above, the step is set to the one before, so that
  // `advance()` arrives at `moved_last`.
  if (!Obj || place.x < 20 || place.x > 30 || place.y < -5 || place.y > -2) return false;
  Helpcount = turned_last;
  log::debug(" objectmatched  ");
  return true;
}

void Tutorialhelp::Nexthelp() {
  log::debug("help count {}", Helpcount);
  switch (Helpcount) {
    case chose:
      return HelpHolder->hide();
    case placed:
      HelpHolder->hide();
      place_next_picture(-401, 119);
      return show_later(2);
    case turned_last:
      HelpNum = 2;
      place_next_picture(-383, 107);
      // Shown at once, and where the picture already stands, since `no_arrow` does not move it.
      // The place set above serves the delayed pictures 3 and 4, which set none of their own.
      return ShowHelp(HelpNum, {}, no_arrow);
    case moved_last:
      return show_later(3);
    case saw_end:
      return show_later(4);
    case saw_start:
      // Pictures 5 and 7 both appear at this place.
      place_next_picture(0, 0);
      switch_button(Testlevelbtn, true);
      return show_later(5);
    case testing:
      HelpNum = 6;
      // Without this, picture 5 could still pop up over the test ride when it starts within the
      // half second.
      cancel(&Tutorialhelp::CallAfterDlay);
      return HelpHolder->hide();
    case finished:
      okBtn->show();
      return show_later(7);
  }
}

void Tutorialhelp::show_later(int picture) {
  HelpNum = picture;
  // The number is read when the timer fires, so a second call in the meantime also changes what
  // the first one shows.
  after(0.5f, &Tutorialhelp::CallAfterDlay);
}

void Tutorialhelp::ShowHelp(int picture, Vec2 place, Direction direction) {
  HelpHolder->show();
  // Pictures count from 1: picture 3 is `tutImages[2]`.
  Help_images->require<Image>().sprite = entry(Help_images->require<TutSprite>().tutImages, picture - 1);
  Help_images->show();
  Arrow->set_local_position({place, 0});
  Arrow->set_local_euler({0, 0, entry(arrow_angles, direction)});
  Arrow->set_active(has_index(arrow_angles, direction));
  if (direction == move_picture) Help_images->set_local_position({place, 0});
}

void Tutorialhelp::Disableallbtns() {
  for (const Ref<Button>& button : {Snapbtn, Themebtn, Endpointbtn, Testlevelbtn}) switch_button(button, false);
  Disableobjbutton();
  ShowHelp(1, first_item_arrow, up);
}

void Tutorialhelp::switch_items(bool first_on) {
  for (const Object& item : Objlistpar->children()) {
    // The first item is recognised by its name, not its position; with `first_on` false all are
    // switched off.
    switch_button(item.get<Button>(), first_on && item.name() == "InventoryObj");
  }
}

void Tutorialhelp::Disableobjbutton() {
  switch_items(false);
  switch_button(Inventorybtn, false);
}

void Tutorialhelp::Enableendpoint() { switch_button(Endpointbtn, true); }
void Tutorialhelp::DisbleStartPoint() { switch_button(Startpointbtn, false); }
void Tutorialhelp::gotoEditor() { return_to_user_levels(); }

}  // namespace game
