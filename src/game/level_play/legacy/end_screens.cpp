/*
 * Runs the screens shown after a level and after the last one; both build on LegacyEndScreen with
 * their own entrance table and a flag for offering a next level. on_start sets the screen up, and
 * show_score adds up the points, pays them into the cash and unlocks the next level before any tap
 * is taken. Presses count only while nowclick is set; clickcontrol then picks the scene to load.
 * The results are read from statics of Leveltarget, Motorcycle_Controller and Menu.
 */
#include "game/level_play/legacy/end_screens.hpp"

#include "game/foundation/fitting/texture_fitting.hpp"
#include "game/garage/legacy/legacy_menu.hpp"
#include "game/level_play/legacy/level_target.hpp"
#include "game/riding/legacy/bike_triggers.hpp"
#include "game/riding/legacy/motorcycle.hpp"

namespace game {
namespace {

constexpr float taps_delay = 3;
constexpr int flip_worth = 10;
constexpr int small_time_bonus = 1000, large_time_bonus = 3000;
constexpr int last_level = 13;
constexpr std::string_view unlocked_key = "LevelsUnlocked";
constexpr std::array<std::string_view, 5> score_labels{"Scorelevel", "Totallevelscore", "Timebonus", "Flipsscore",
                                                       "Cash"};

using T = ScreenTween;

// The top row comes down lower on the screen after a level than on the one after the last.
constexpr std::array<ScreenTween, 12> level_complete_entrance{{
    {"Bg", T::fade, 0.3f, 1, 0.3f},
    {"Box", T::fade, 0.5f, 1, 0.3f},
    {"Moregames", T::move_y, 0, 1, 1.75f},
    {"Fb", T::move_x, 0.17f, 1, 1.5f},
    {"Next", T::move_y, 0, 1, 2},
    {"Replay", T::move_y, 0, 0.5f, 2.5f},
    {"Coins", T::move_y, 0.86f, 1, 1.25f},
    {"Footerup", T::move_y, 0.86f, 1, 1.25f},
    {"Home", T::move_y, 0.86f, 1, 1.25f},
    {"Title", T::move_y, 0.86f, 1, 1.25f},
    {"Createnew", T::move_y, 0.13f, 1, 1.25f},
    {"Cash", T::move_y, 0.92f, 1, 2.25f},
}};

constexpr std::array<ScreenTween, 10> game_win_entrance{{
    {"Bg", T::fade, 0.3f, 1, 0.3f},
    {"Box", T::fade, 0.5f, 1, 0.3f},
    {"Moregames", T::move_y, 0, 1, 1.75f},
    {"Fb", T::move_x, 0.17f, 1, 1.75f},
    {"Replay", T::move_y, 0, 0.5f, 2.5f},
    {"Coins", T::move_y, 0.89f, 1, 1.25f},
    {"Footerup", T::move_y, 0.89f, 1, 1.25f},
    {"Home", T::move_y, 0.89f, 1, 1.25f},
    {"Title", T::move_y, 0.89f, 1, 1.25f},
    {"Cash", T::move_y, 0.95f, 1, 2.25f},
}};

ScreenText& label(std::string_view name) {
  return Ref<Object> { find_object(name) } -> require<ScreenText>();
}

}  // namespace

static const Register<NormalLevelcomplete, Gamewin> registered;

NormalLevelcomplete::NormalLevelcomplete() : LegacyEndScreen({level_complete_entrance, true}) {}
Gamewin::Gamewin() : LegacyEndScreen({game_win_entrance, false}) {}

void LegacyEndScreen::describe(Reflection<LegacyEndScreen>& r) { r.action("Now", &LegacyEndScreen::Now); }

int LegacyEndScreen::time_bonus(int target_time, int rest_seconds) {
  // The sign of the rest is dropped: a target of 60 against -75 gives 1000, while against 60 or
  // -40 it gives 3000.
  return target_time < std::abs(rest_seconds) ? small_time_bonus : large_time_bonus;
}

int LegacyEndScreen::pay_into_cash(int total) {
  // Half the total is added, with an odd point lost to integer division: 3531 adds 1765.
  const int cash = settings::get_int("Cash") + total / 2;
  settings::set_int("Cash", cash);
  return cash;
}

void LegacyEndScreen::unlock_next_level(int level) {
  const int next = std::min(level + 1, last_level);
  // Only a higher number is stored, so replaying level 2 with 8 unlocked keeps 8, and finishing
  // level 13 asks for no more than 13.
  if (next > settings::get_int(unlocked_key)) settings::set_int(unlocked_key, next);
}

void LegacyEndScreen::on_start() {
  game_time::set_scale(1);
  nowclick = false;
  if (auto* music = object().get<AudioSource>()) music->play();
  Guitexscale::fit_children(object());
  fit_texts(object());
  play_tweens(layout_.entrance, Ease::out_expo);
  const float font_size = static_cast<float>(screen::width() / 35);
  for (const std::string_view name : score_labels) label(name).size = font_size;
  // This pays as well as shows, so it must run once per screen; a second call would add half the
  // total again.
  show_score();
  triggercheck::savepos = {};
  Leveltarget::isreset = true;
  after(taps_delay, &LegacyEndScreen::Now);
}

void LegacyEndScreen::show_score() {
  const int flips = Motorcycle_Controller::score * flip_worth;
  const int bonus = time_bonus(Leveltarget::Timetoassign, Leveltarget::roundedRestSeconds);
  timebonus = static_cast<float>(bonus);
  // A level score of 500, a controller score of 3 and the large bonus make 500 + 30 + 3000 = 3530.
  const int total = Leveltarget::Scoretoassign + flips + bonus;
  label("Scorelevel").text = to_text(Leveltarget::Scoretoassign);
  label("Flipsscore").text = to_text(flips);
  label("Timebonus").text = to_text(bonus);
  label("Totallevelscore").text = to_text(total);
  cashtoassign = pay_into_cash(total);
  label("Cash").text = to_text(cashtoassign);
  unlock_next_level(Menu::Levelnumber);
}

void LegacyEndScreen::on_frame() {
  // Presses are dropped, not queued, while nowclick is false. on_start clears it and has Now
  // called three seconds later.
  if (!nowclick) return;
  if (const auto press = press_in_this_frame()) clickcontrol(*press);
}

void LegacyEndScreen::clickcontrol(Vec2 pos) {
  // offers_next is tested first, so Gamewin, whose table has no Next or Createnew, never looks for
  // a hit on them.
  if (layout_.offers_next && is_hit("Next", pos)) {
    Menu::islevelcomplete = true;
    scenes::load("Menu");
  }
  if (is_hit("Home", pos)) scenes::load("Menu");
  if (is_hit("Replay", pos)) {
    Leveltarget::isreset = true;
    scenes::load(legacy_level_scene(Menu::Levelnumber));
  }
  if (layout_.offers_next && is_hit("Createnew", pos)) {
    scenes::load("Menu");
    Menu::Iscreatenew = true;
  }
}

}  // namespace game
