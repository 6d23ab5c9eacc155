/*
 * Opens the profile page and runs the question asked before quitting. Escape brings the question
 * up, or answers no if it is already there. The flag isNativeExtiOpened tells the two cases apart,
 * so it has to change together with the popup's visibility.
 */
#include "game/menus/hub/small_pages.hpp"

namespace game {
namespace {

constexpr float drop_height = 1000;

void pop_in(Object& button, float delay) {
  // Asking again can cut into the last animation and find the button half grown. The scale goes
  // back to 1 first, so that the new tween ends at full size.
  stop_tweens(button);
  button.set_local_scale(Vec3{1});
  scale_from(button, {.x = 0, .y = 0, .time = 0.5f, .delay = delay, .ease = Ease::spring});
}

}  // namespace

static const Register<Settings_Korvane, Profile_QX, ExitPopUp> registered;

void Profile_QX::describe(Reflection<Profile_QX>& r) {
  r.base<Page>().field("profPic", &Profile_QX::profPic).field("Name", &Profile_QX::Name);
  r.field("totalPlays", &Profile_QX::totalPlays).field("Wins", &Profile_QX::Wins).field("Lost", &Profile_QX::Lost);
  r.field("detailsObj", &Profile_QX::detailsObj).field("fbLogBtn", &Profile_QX::fbLogBtn);
  r.action("checkConnection", &Profile_QX::checkConnection);
}

void Profile_QX::Open() {
  log::debug(" open mgg ");
  Page::Open();
}

void ExitPopUp::describe(Reflection<ExitPopUp>& r) {
  r.field("ExitInNoNet", &ExitPopUp::ExitInNoNet).field("PopUp", &ExitPopUp::PopUp);
  r.field("YesBtn", &ExitPopUp::YesBtn).field("NoBtn", &ExitPopUp::NoBtn);
  r.action("ask", &ExitPopUp::ask).action("YesClick", &ExitPopUp::YesClick).action("NoClick", &ExitPopUp::NoClick);
}

void ExitPopUp::on_create() {
  instance = this;
  // The flag starts out false, so the popup has to start hidden, however the scene left it.
  ExitInNoNet->hide();
}

void ExitPopUp::on_frame() {
  if (!input::key_pressed(Key::escape)) return;
  if (isNativeExtiOpened) {
    NoClick();
  } else if (!is_covered(object())) {
    ask();
  }
}

void ExitPopUp::ask() {
  ExitInNoNet->show();
  stop_tweens(*PopUp);
  PopUp->set_local_position({});
  move_from(*PopUp, {.y = drop_height, .time = 0.4f, .ease = Ease::spring, .space = Space::local});
  // The first button waits out the 0.4-second drop, and the second follows a tenth of a second
  // later.
  pop_in(*YesBtn, 0.4f);
  pop_in(*NoBtn, 0.5f);
  isNativeExtiOpened = true;
}

void ExitPopUp::NoClick() {
  ExitInNoNet->hide();
  isNativeExtiOpened = false;
}

}  // namespace game
