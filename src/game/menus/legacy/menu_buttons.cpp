/*
 * Turns a press into page changes in the legacy menu. Each on_frame asks for this frame's press,
 * tests it against buttons by name, and calls Menu_Morv to raise one page and lower another. Flags
 * shared through Menu_Morv decide whether the main menu and the options page listen.
 * SelectLevelNew also keeps a page number of its own, which its dots and its strip follow.
 */
#include "game/menus/legacy/menu_buttons.hpp"

#include "game/garage/legacy/legacy_menu.hpp"
#include "game/level_play/legacy/screen_layout.hpp"
#include "game/menus/legacy/page_animator.hpp"

namespace game {
namespace {

using M = Menu_Morv;

constexpr Vec3 dot_shown{0.01f, 0.014f, 1};
constexpr int legacy_levels = 13;

// A button that is not found, or a list too short for `index`, leaves the look as it was, so the
// lists may be partly filled.
void set_look(std::string_view button, const std::vector<Asset<Picture>>& looks, size_t index) {
  ScreenTexture* texture = texture_named(button);
  if (texture && index < looks.size()) texture->texture = looks[index];
}

}  // namespace

static const Register<MenuBtns, SelectLevelNew, SelectLevelTheme, CreatelvlBtns, SettingsBtns, SettingsPageNew>
    registered;

void MenuBtns::on_frame() {
  if (const auto press = press_in_this_frame()) taps(*press);
}

void MenuBtns::taps(Vec2 position) {
  // The flag is read once for the whole block: MenuDown clears it at once, yet the remaining
  // buttons are still tested against this press.
  if (M::InMenuActive) {
    if (is_hit("OptionBtn", position)) {
      M::InOptionsActive = true;
      M::MenuDown();
      M::OptionsUp();
    }
    if (is_hit("PlaylvlBtn", position)) {
      M::MenuDown();
      M::levelSelectionUp();
    }
    if (is_hit("UserlvlBtn", position)) {
      M::userlvlUp();
      M::MenuDown();
    }
    if (is_hit("DialyChallengeBtn", position)) {
      if (M::canPlayChallenge && M::mee) {
        M::mee->DailychallangeUp();
        M::MenuDown();
      } else {
        log::debug("can't play Challange");
      }
    }
    if (is_hit("StoreBtn", position)) {
      // The order matters: MenuDown hides the coins and storePageUp shows them again. The other
      // way round, the store would open without them.
      M::MenuDown();
      M::storePageUp();
    }
  }
  // The popup's two buttons are tested outside the block above, because opening the popup lowers
  // the menu and so clears InMenuActive.
  if (is_hit("dailypopupclose", position)) {
    M::DailychallangeDown();
    M::MenuUp();
  }
  if (is_hit("DialychallengePlaylvlBtn", position)) {
    log::debug(" daily mode 1??");
    Menu::Isdialymode = true;
    // The day's ride: the challenge is spent from now until the same hour of the next day.
    if (M::mee) M::mee->StoreTheTimings();
    Menu::Levelnumber = dice().whole(1, legacy_levels + 1);
    scenes::load("Loading");
  }
}

void SelectLevelNew::describe(Reflection<SelectLevelNew>& r) {
  using S = SelectLevelNew;
  r.field("allLevelsIn", &S::allLevelsIn).field("dots1", &S::dots1).field("dots2", &S::dots2);
  r.field("dots3", &S::dots3).field("dots4", &S::dots4).field("dots5", &S::dots5);
}

void SelectLevelNew::on_start() {
  if (dots1) scale_to(dots1->object(), {.xyz = dot_shown, .time = 0.3f, .ease = Ease::out_expo});
}

void SelectLevelNew::on_frame() {
  const auto press = press_in_this_frame();
  if (!press) return;
  if (is_hit("backSelLevel", *press)) {
    // movingLevels is left as it is, so the strip is still on the same page when the level pages
    // come up again.
    M::MenuUp();
    M::levelSelectionDown();
    log::debug("this is back btn");
  }
  if (is_hit("nextSelLevel", *press)) next_page();
  if (is_hit("prevSelLevel", *press)) previous_page();
}

Ref<ScreenTexture>& SelectLevelNew::dot(int page) {
  // `page` counts from 1 to 5 and is not checked; 0 or 6 would index outside the array. The caller
  // gets the field itself, which may be empty.
  std::array<Ref<ScreenTexture>*, pages> all{&dots1, &dots2, &dots3, &dots4, &dots5};
  return *all[static_cast<size_t>(page - 1)];
}

void SelectLevelNew::show_page(int page) {
  if (Ref<ScreenTexture>& shown = dot(page))
    scale_to(shown->object(), {.xyz = dot_shown, .time = 0.3f, .ease = Ease::out_expo});
  if (allLevelsIn) {
    move_to(*allLevelsIn, {.x = strip_x[static_cast<size_t>(page - 1)],
                           .time = 0.8f,
                           .delay = 0.05f,
                           .ease = Ease::out_expo,
                           .space = Space::local});
  }
}

// Hides dots 1 to 4 at once, then moves on. From page 2, movingLevels becomes 3, dot 3 grows and
// the strip goes to strip_x[2], -0.613. On page 5 it returns early, and dot 5 is left out of the
// hiding so that it stays visible.
void SelectLevelNew::next_page() {
  for (int page = 1; page <= 4; ++page) {
    if (Ref<ScreenTexture>& hidden = dot(page)) scale_to(hidden->object(), {.xyz = Vec3{0, 0, 1}, .time = 0});
  }
  if (movingLevels > 4) return;
  const int former = movingLevels++;
  if (former >= 1) show_page(movingLevels);
  log::debug("this is nextSelLevel btn 1 : {}", movingLevels);
}

// The mirror of next_page: dot 1 is spared, so a press on page 1 changes nothing that is seen.
void SelectLevelNew::previous_page() {
  for (int page = 2; page <= pages; ++page) {
    if (Ref<ScreenTexture>& hidden = dot(page)) scale_to(hidden->object(), {.xyz = Vec3{0, 0, 1}, .time = 0});
  }
  if (movingLevels < 2) return;
  const int former = movingLevels--;
  if (former <= pages) show_page(movingLevels);
  log::debug("this is prevSelLevel btn : {}", movingLevels);
}

void SelectLevelTheme::describe(Reflection<SelectLevelTheme>& r) {
  r.field("selectedTex", &SelectLevelTheme::selectedTex).field("resetTex", &SelectLevelTheme::resetTex);
}

void SelectLevelTheme::choose_length(size_t chosen) {
  constexpr std::array<std::string_view, 3> buttons{"250Mts", "500Mts", "1000Mts"};
  // Each button takes entry k of one of the two lists. With `chosen` 1, "250Mts" gets resetTex[0],
  // "500Mts" selectedTex[1] and "1000Mts" resetTex[2], so one length at a time looks selected.
  for (size_t k = 0; k < buttons.size(); ++k) set_look(buttons[k], k == chosen ? selectedTex : resetTex, k);
  log::debug("this is {} MTS btn", buttons[chosen].substr(0, buttons[chosen].size() - 3));
}

void SelectLevelTheme::on_frame() {
  const auto press = press_in_this_frame();
  if (!press) return;
  if (is_hit("backSelTheme", *press)) {
    log::debug("this is select theme back btn");
    M::SelectthemeDown();
    M::CreatelvlUp();
  }
  if (is_hit("250Mts", *press)) choose_length(0);
  if (is_hit("500Mts", *press)) choose_length(1);
  if (is_hit("1000Mts", *press)) choose_length(2);
  for (std::string_view name :
       {"enterNameSrart", "iceTheme", "nightTheme", "skyTheme", "fantasyTheme", "desertTheme"}) {
    if (is_hit(name, *press)) log::debug("this is {} btn", name);
  }
}

void CreatelvlBtns::on_frame() {
  const auto press = press_in_this_frame();
  if (!press) return;
  if (is_hit("Createlvlnext", *press)) {
    M::CreatelvlDown();
    M::SelectthemeUp();
  }
  if (is_hit("Createlvlback", *press)) {
    M::CreatelvlDown();
    M::userlvlUp();
  }
}

void SettingsBtns::on_frame() {
  const auto press = press_in_this_frame();
  // OptionsDown clears InOptionsActive, so these buttons ignore presses while the settings page is
  // up, until its back button calls OptionsUp.
  if (!press || !M::InOptionsActive) return;
  if (is_hit("SetOptionBtn", *press)) {
    M::MenuUp();
    M::OptionsDown();
  }
  if (is_hit("SettingsBtn", *press)) {
    log::debug("this  is settings button");
    M::OptionsDown();
    M::settingsPageUp();
  }
  // "AchivmentBtn" and "LeaderboardBtn" lead nowhere.
}

void SettingsPageNew::on_frame() {
  const auto press = press_in_this_frame();
  if (press && is_hit("backSettingsPage", *press)) {
    M::OptionsUp();
    M::settingsPageDown();
    log::debug("this is back btn store page");
  }
}

}  // namespace game
