/*
 * Each public action records its page's state in a static flag where one exists, then plays one of
 * the constant tween tables below. The flags change at once, while the pages are still moving, so
 * they tell where a page is heading and not where it is. Two actions also move things the tables
 * don't cover: the board's vertical slider is switched on or off, and the download field gets a
 * new divisor.
 */
#include "game/editor/legacy/user_level_slides.hpp"

#include "game/editor/legacy/user_level_screens.hpp"
#include "game/editor/pages/level_board.hpp"
#include "game/foundation/fitting/texture_fitting.hpp"
#include "game/level_play/legacy/screen_layout.hpp"

namespace game {
namespace {

using T = ScreenTween;

constexpr std::array<ScreenTween, 1> menu_up{{{"MenuPage", T::move_y, 0, 0.8f, 0.05f}}};
constexpr std::array<ScreenTween, 1> menu_down{{{"MenuPage", T::move_y, -1.0894f, 0.8f, 0.05f}}};
constexpr std::array<ScreenTween, 1> user_up{{{"UserlvlPage", T::move_x, 0, 0.6f, 0.05f}}};
constexpr std::array<ScreenTween, 1> user_down{{{"UserlvlPage", T::move_x, -2.2f, 1.2f, 0.05f}}};
// The slider under this page jumps to its place with no time and no delay, so it is ready before
// the page arrives. On the way out it moves together with the page.
constexpr std::array<ScreenTween, 3> download_up{{{"Downloadblurbg", T::fade, 0.5f, 1.8f, 0.05f},
                                                  {"DownloadlvPage", T::move_y, 0, 0.8f, 0.05f},
                                                  {"sliderHorizontal", T::move_y, -5.815f, 0, 0}}};
constexpr std::array<ScreenTween, 3> download_down{{{"Downloadblurbg", T::fade, 0, 0.5f, 0.01f},
                                                    {"DownloadlvPage", T::move_y, -1.083333f, 0.8f, 0.05f},
                                                    {"sliderHorizontal", T::move_y, -5.9f, 0.8f, 0.05f}}};
constexpr std::array<ScreenTween, 3> create_up{{{"Creteblurbg", T::fade, 0.5f, 1.8f, 0.05f},
                                                {"CreatePage1", T::move_y, 0, 0.8f, 0.05f},
                                                {"slidercreateHorizontal", T::move_y, -9.105f, 0, 0}}};
constexpr std::array<ScreenTween, 3> create_down{{{"Creteblurbg", T::fade, 0, 0.5f, 0.01f},
                                                  {"CreatePage1", T::move_y, -1.08f, 0.8f, 0.05f},
                                                  {"slidercreateHorizontal", T::move_y, -10.105f, 0.8f, 0.05f}}};

}  // namespace

static const Register<Menu_Morv> registered;

void Menu_Morv::describe(Reflection<Menu_Morv>& r) {
  using M = Menu_Morv;
  r.action("MenuUp", &M::MenuUp).action("MenuDown", &M::MenuDown).action("userlvlUp", &M::userlvlUp);
  r.action("userlvlDown", &M::userlvlDown).action("DownloadlvlUp", &M::DownloadlvlUp);
  r.action("DownloadlvlDown", &M::DownloadlvlDown).action("CreatelvlUp", &M::CreatelvlUp);
  r.action("CreatelvlDown", &M::CreatelvlDown);
}

// The flags are static and outlive a scene, so the two for these pages are set again at each
// start.
void Menu_Morv::on_start() {
  mee = this;
  InUserlvlActive = true;
  downloadlvlactive = false;
  // May stay empty when the scene has no such slider, which is why both user-level slides test it.
  Slidercontrol = find_object("sliderVertical");
  resolutionIndependent();
}

void Menu_Morv::resolutionIndependent() {
  for (ScreenTexture* texture : object().all_below<ScreenTexture>(Search::all)) fit_on_page(*texture);
  fit_texts(object());
}

void Menu_Morv::MenuUp() {
  InMenuActive = true;
  play_tweens(menu_up, Ease::out_expo);
}

void Menu_Morv::MenuDown() {
  InMenuActive = false;
  play_tweens(menu_down, Ease::in_expo);
}

void Menu_Morv::userlvlUp() {
  InUserlvlActive = true;
  if (Slidercontrol) Slidercontrol->set_active(true);
  play_tweens(user_up, Ease::out_expo);
}

void Menu_Morv::userlvlDown() {
  InUserlvlActive = false;
  if (Slidercontrol) {
    // The message is cleared while the slider is still active, so an old error is gone when the
    // page comes back.
    if (SliderControlVertical::mee && SliderControlVertical::mee->dataErrorText)
      SliderControlVertical::mee->dataErrorText->text.clear();
    Slidercontrol->set_active(false);
  }
  play_tweens(user_down, Ease::in_expo);
  // The wait is read from the table, 1.2 + 0.05 = 1.25 seconds, and so follows the slide if its
  // numbers change.
  after(user_down[0].time + user_down[0].delay, &Menu_Morv::exists);
}

void Menu_Morv::DownloadlvlUp() {
  // The field is not in the tween table and jumps instead: on a screen 1160 wide its x becomes
  // 1160 / 2.9 = 400, and DownloadlvlDown sends it to 1160 / -1.6 = -725, left of the screen.
  Downloadlvlbtn::lvlnametext = Downloadlvlbtn::shown_divisor;
  downloadlvlactive = true;
  play_tweens(download_up, Ease::out_expo);
}

void Menu_Morv::DownloadlvlDown() {
  downloadlvlactive = false;
  Downloadlvlbtn::lvlnametext = Downloadlvlbtn::hidden_divisor;
  play_tweens(download_down, Ease::out_expo);
}

void Menu_Morv::CreatelvlUp() { play_tweens(create_up, Ease::out_expo); }

void Menu_Morv::CreatelvlDown() { play_tweens(create_down, Ease::out_expo); }

}  // namespace game
