/*
 * Slides, scales and fades the pages of the legacy menu, draws the coin label, and decides whether
 * the daily challenge may be played. Each page has a pair of functions that play constant tween
 * tables, and some also set a flag that the button classes read or move the coin label in or out
 * of sight. on_start finds the objects, fits them to the screen, checks the challenge against the
 * stored hour and day, and then picks the first page. StoreTheTimings writes the values that the
 * next such check reads.
 */
#include "game/menus/legacy/page_animator.hpp"

#include "game/editor/legacy/user_level_screens.hpp"
#include "game/editor/pages/level_board.hpp"
#include "game/garage/legacy/legacy_menu.hpp"
#include "game/level_play/legacy/screen_layout.hpp"

namespace game {
namespace {

using T = ScreenTween;

constexpr std::string_view cash_key = "Cash";
constexpr std::string_view time_key = "dailyTime", day_key = "dailyDay", minute_key = "dailyMinute";
// Any value of 0 or less keeps the label from being drawn. As a divisor it would put the label's
// top at -108 on a screen 1080 high, where a label 133 high, as on a screen 2400 wide, would still
// show.
constexpr int hidden_coins = -10;

/// An hour, a day of the month or a minute as stored, kept to what a clock can show.
int stored_time(std::string_view key) { return std::clamp(settings::get_int(key), 0, 60); }

// The tables come in pairs that name the same objects, so a page's down tweens undo its up tweens.
// An object added to one table needs an entry in the other, or it stays where the first one left
// it.
constexpr std::array<ScreenTween, 1> menu_up{{{"MenuPage", T::move_y, 0, 0.8f, 0.05f}}};
constexpr std::array<ScreenTween, 1> menu_down{{{"MenuPage", T::move_y, -1.0894f, 0.8f, 0.05f}}};
// The options page is the object "SettingsPage"; the settings page proper is
// "SettingsPageVostrel", further down.
constexpr std::array<ScreenTween, 1> options_up{{{"SettingsPage", T::move_y, 0, 0.8f, 0.05f}}};
constexpr std::array<ScreenTween, 1> options_down{{{"SettingsPage", T::move_y, -0.3972841f, 0.8f, 0.05f}}};
constexpr std::array<ScreenTween, 1> levels_up{{{"SelectLevelPage", T::move_y, 0.3f, 0.8f, 0.4f}}};
constexpr std::array<ScreenTween, 1> levels_down{{{"SelectLevelPage", T::move_y, -0.8f, 0.8f, 0.05f}}};
constexpr std::array<ScreenTween, 1> upgrade_up{{{"upgradePage", T::move_y, 0.3f, 0.6f, 0.2f}}};
constexpr std::array<ScreenTween, 1> upgrade_down{{{"upgradePage", T::move_y, -0.8f, 0.8f, 0.2f}}};
constexpr std::array<ScreenTween, 1> store_up{{{"StorePage", T::move_y, 0.3f, 0.8f, 0.2f}}};
constexpr std::array<ScreenTween, 1> store_down{{{"StorePage", T::move_y, -0.8f, 0.8f, 0.05f}}};
constexpr std::array<ScreenTween, 1> settings_up{{{"SettingsPageVostrel", T::move_y, 0.3f, 0.8f, 0.2f}}};
constexpr std::array<ScreenTween, 1> settings_down{{{"SettingsPageVostrel", T::move_y, -0.8f, 0.8f, 0.05f}}};
constexpr std::array<ScreenTween, 1> user_up{{{"UserlvlPage", T::move_x, 0, 0.6f, 0.05f}}};
constexpr std::array<ScreenTween, 1> user_down{{{"UserlvlPage", T::move_x, -2.2f, 1.2f, 0.05f}}};
constexpr std::array<ScreenTween, 1> theme_up{{{"SelectThemePage", T::move_y, 0.3f, 0.8f, 0.1f}}};
constexpr std::array<ScreenTween, 1> theme_down{{{"SelectThemePage", T::move_y, -1.4f, 0.8f, 0.05f}}};
constexpr std::array<ScreenTween, 2> daily_up{{{"DialychallengePlaylvlBtn", T::move_y, 0.3428846f, 0.5f, 0.05f},
                                               {"dailypopupclose", T::move_y, 0.7537314f, 0.5f, 0.05f}}};
constexpr std::array<ScreenTween, 2> daily_down{{{"DialychallengePlaylvlBtn", T::move_y, -0.3083245f, 0.8f, 0.01f},
                                                 {"dailypopupclose", T::move_y, -0.2450356f, 0.8f, 0.01f}}};
// The slider is put in place with no time and no delay, while the page itself slides in.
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
constexpr std::array<ScreenTween, 1> black_away{{{"userblack", T::fade, 0, 0.8f, 0.2f}}};
constexpr std::array<ScreenTween, 1> start_black_away{{{"startblack", T::fade, 0, 1.2f, 0.1f}}};

void scale_popup(Vec2 scale, float delay, Ease ease) {
  if (Object* popup = find_object("DialyChallengepopup"))
    scale_to(*popup, {.x = scale.x, .y = scale.y, .time = 0.4f, .delay = delay, .ease = ease});
}

// `place` is both a switch and a divisor: coin_label_rect divides the screen's height by it. On a
// 1920 by 1080 screen, 1080 / 1920 in whole numbers is 0, so the shown label sits at the top edge.
void show_coins(bool shown, int& place) { place = shown ? screen::width() : hidden_coins; }

// The day of the month, 1 to 31. std::chrono::day converts explicitly to unsigned and not to int,
// hence the two casts.
int today() { return static_cast<int>(static_cast<unsigned>(date_of(local_clock::now()).day())); }
std::chrono::hh_mm_ss<std::chrono::seconds> clock_now() { return time_of_day(local_clock::now()); }

// On a first run this stores hour 0 and day 0. No real day is 0 and no hour is below 0, so the
// challenge is open at once.
void make_if_absent(std::string_view key) {
  if (!settings::has(key)) settings::set_int(key, 0);
}

}  // namespace

static const Register<Menu_Morv> registered;

void Menu_Morv::describe(Reflection<Menu_Morv>& r) {
  using M = Menu_Morv;
  r.action("MenuUp", &M::MenuUp).action("MenuDown", &M::MenuDown).action("OptionsUp", &M::OptionsUp);
  r.action("OptionsDown", &M::OptionsDown).action("levelSelectionUp", &M::levelSelectionUp);
  r.action("levelSelectionDown", &M::levelSelectionDown).action("upgradePageUp", &M::upgradePageUp);
  r.action("upgradePageDown", &M::upgradePageDown).action("storePageUp", &M::storePageUp);
  r.action("storePageDown", &M::storePageDown).action("settingsPageUp", &M::settingsPageUp);
  r.action("settingsPageDown", &M::settingsPageDown).action("userlvlUp", &M::userlvlUp);
  r.action("userlvlDown", &M::userlvlDown).action("SelectthemeUp", &M::SelectthemeUp);
  r.action("SelectthemeDown", &M::SelectthemeDown).action("DownloadlvlUp", &M::DownloadlvlUp);
  r.action("DownloadlvlDown", &M::DownloadlvlDown).action("CreatelvlUp", &M::CreatelvlUp);
  r.action("CreatelvlDown", &M::CreatelvlDown).action("DailychallangeUp", &M::DailychallangeUp);
  r.action("DailychallangeDown", &M::DailychallangeDown).action("StoreTheTimings", &M::StoreTheTimings);
}

void Menu_Morv::on_start() {
  mee = this;
  Slidercontrol = find_object("sliderVertical");
  morecoinposs = hidden_coins;
  InUserlvlActive = true;
  Inselectthemeactive = false;
  downloadlvlactive = false;
  moreCoins.size = static_cast<float>(screen::width() / 45);
  const std::vector<ScreenTexture*> found = object().all_below<ScreenTexture>();
  // The list has to be filled before resolutionIndependent, which fits just the textures in it.
  allscreens.assign(found.begin(), found.end());
  resolutionIndependent();
  // The amount is turned into text here, and on_gui draws that text; a later change of the stored
  // cash does not show by itself.
  coinsformenu = std::to_string(settings::get_int(cash_key));
  play_tweens(start_black_away, Ease::in_expo);
  const Object* timer = find_object("DailyChallangeTimer");
  dailyTimerText = timer ? timer->get<ScreenText>() : nullptr;
  if (dailyTimerText) {
    dailyTimerText->scales = false;
    dailyTimerText->size = static_cast<float>(screen::width() / 60);
  }
  validateDailyChallange();
  // With the flag set, the level pages come up instead of the main menu. The flag is cleared so
  // that the next start takes the usual way through Late.
  if (!Menu::islevelcomplete) {
    after(0.6f, &Menu_Morv::Late);
    return;
  }
  levelSelectionUp();
  after(0.1f, &Menu_Morv::Userlvlout);
  Menu::islevelcomplete = false;
  after(0.6f, &Menu_Morv::Late1);
  play_tweens(black_away, Ease::out_expo);
}

void Menu_Morv::Late() {
  userlvlDown();
  MenuUp();
  play_tweens(black_away, Ease::out_expo);
}

// Late without MenuUp: the level pages are already up, and the coins stay hidden as on_start left
// them.
void Menu_Morv::Late1() {
  userlvlDown();
  play_tweens(black_away, Ease::out_expo);
}

void Menu_Morv::resolutionIndependent() {
  for (const Ref<ScreenTexture>& texture : allscreens) {
    if (texture) fit_on_page(*texture);
  }
  fit_texts(object());
}

/// The kit's colour of coins, #FFC93C.
constexpr Colour coin_gold{1, 201.f / 255, 60.f / 255, 1};

// The coins on a plate of the screens' own kit.
void Menu_Morv::on_gui() {
  const std::optional<Rect> place = coin_label_rect();
  if (!place) return;
  // The two pictures are static, so they are loaded at the first draw and reused in later frames.
  static const Asset<Picture> plate = Picture::load("ui/legacy/plaque?w=514&h=100");
  static const Asset<Picture> coin = Picture::load("ui/legacy/coin");
  gui::texture(*place, plate);
  // The coin on the left of the plate, the amount in the rest of it.
  const float side = place->height * 0.5f;
  gui::texture({place->x + place->height * 0.45f, place->y + place->height * 0.2f, side, side}, coin);
  // On a plate 514 wide and 100 high the coin spans 45 to 95, and the amount runs from there for
  // 514 - 90 - 50 = 374, to 469. That leaves the same margin of 45 on the right as on the left.
  const Rect amount{place->x + place->height * 0.45f + side, place->y, place->width - place->height * 0.9f - side,
                    place->height * 0.92f};
  gui::label(amount, coinsformenu, moreCoins, coin_gold);
}

std::optional<Rect> Menu_Morv::coin_label_rect() {
  // Out of sight is above the top edge; a wide screen makes the label tall enough to show below it, so it is not
  // drawn at all then.
  if (morecoinposs <= 0) return {};
  const auto width = static_cast<float>(screen::width());
  // Width over 3.5 by width over 18 keeps the 514 to 100 shape of the plate picture on any screen.
  // At 1920 wide, the label starts near 1352 and is about 549 by 107.
  return Rect{width / 1.42f, static_cast<float>(screen::height() / morecoinposs), width / 3.5f, width / 18};
}

// Open again from the stored hour on the day after the last ride, or at any hour once more days
// have passed. The result goes to canPlayChallenge, which the main menu's button reads.
void Menu_Morv::validateDailyChallange() {
  for (std::string_view key : {time_key, day_key, minute_key}) make_if_absent(key);
  dailyTime = stored_time(time_key);
  const int stored_day = stored_time(day_key);
  const int day = today();
  const int hour = static_cast<int>(clock_now().hours().count());
  bool playable = true;
  // With day 10 and hour 15 stored, day 10 at 20 and day 11 at 9 are both refused, as 11 is not
  // above 10 + 1. Day 11 at 15 does not enter this block and is open; day 12 at 9 is open through
  // the first test. With day 30 stored, the 1st at 9 is refused and the 2nd is open.
  if (day == stored_day || hour < dailyTime) {
    // A new month starts the days again from 1: a day below the stored one is a later one, except the 1st, which may
    // still be the day after the stored one.
    playable = day > stored_day + 1 || (day >= 2 && day < stored_day);
  }
  canPlayChallenge = playable;
  if (!playable) return calculateRemainingTime();
  if (dailyTimerText) dailyTimerText->text = "Proceed";
}

void Menu_Morv::calculateRemainingTime() {
  const int stored = stored_time(time_key);
  // Midnight counts as hour 24, the end of the day, so at hour 20 the wait is 24 - 20 - 1 = 3.
  dailyTime = stored == 0 ? 24 : stored;
  const int hour = static_cast<int>(clock_now().hours().count());
  // Whole hours left, with the hour under way not counted. For a stored hour of 15, hour 9 gives
  // 15 - 9 - 1 = 5, and hour 20 gives 15 - 20 + 23 = 18, past midnight.
  remainingTime = dailyTime > hour ? dailyTime - hour - 1 : dailyTime - hour + 23;
  if (remainingTime >= 2 && dailyTimerText) dailyTimerText->text = fmt::format("Wait {} Hr's", remainingTime);
  // Minutes and days are plain differences that may be negative: stored minute 10 at minute 40
  // gives -30.
  remainingMinutes = stored_time(minute_key) - static_cast<int>(clock_now().minutes().count());
  remainingDay = stored_time(day_key) - today();
}

// Hour and minute come from one reading of the clock, so they belong together. canPlayChallenge is
// not touched; it changes when validateDailyChallange next runs.
void Menu_Morv::StoreTheTimings() {
  const auto now = clock_now();
  settings::set_int(time_key, static_cast<int>(now.hours().count()));
  settings::set_int(day_key, today());
  settings::set_int(minute_key, static_cast<int>(now.minutes().count()));
}

void Menu_Morv::MenuUp() {
  InMenuActive = true;
  show_coins(true, morecoinposs);
  play_tweens(menu_up, Ease::out_expo);
}

// The flag falls at once and not when the slide ends, so a further press on the leaving page is
// ignored.
void Menu_Morv::MenuDown() {
  show_coins(false, morecoinposs);
  InMenuActive = false;
  play_tweens(menu_down, Ease::in_expo);
}

void Menu_Morv::OptionsUp() {
  InOptionsActive = true;
  play_tweens(options_up, Ease::out_expo);
}

void Menu_Morv::OptionsDown() {
  InOptionsActive = false;
  play_tweens(options_down, Ease::in_expo);
}

void Menu_Morv::levelSelectionUp() { play_tweens(levels_up, Ease::out_expo); }
void Menu_Morv::levelSelectionDown() { play_tweens(levels_down, Ease::out_expo); }

void Menu_Morv::upgradePageUp() {
  show_coins(true, morecoinposs);
  play_tweens(upgrade_up, Ease::out_expo);
  log::debug("upgrade");
}

// Leaves the coins as they are, as storePageDown does; the page that comes up next decides whether
// they show.
void Menu_Morv::upgradePageDown() { play_tweens(upgrade_down, Ease::out_expo); }

void Menu_Morv::storePageUp() {
  show_coins(true, morecoinposs);
  play_tweens(store_up, Ease::out_expo);
}

void Menu_Morv::storePageDown() { play_tweens(store_down, Ease::out_expo); }
void Menu_Morv::settingsPageUp() { play_tweens(settings_up, Ease::out_expo); }
void Menu_Morv::settingsPageDown() { play_tweens(settings_down, Ease::out_expo); }

void Menu_Morv::userlvlUp() {
  InUserlvlActive = true;
  show_coins(false, morecoinposs);
  if (Slidercontrol) Slidercontrol->set_active(true);
  play_tweens(user_up, Ease::out_expo);
}

// The error text is cleared and the slider switched off together with the page, so an old message
// is gone when userlvlUp switches the slider on again. Each object on the way may be absent and is
// checked first.
void Menu_Morv::userlvlDown() {
  InUserlvlActive = false;
  if (Slidercontrol) {
    if (SliderControlVertical::mee && SliderControlVertical::mee->dataErrorText)
      SliderControlVertical::mee->dataErrorText->text.clear();
    Slidercontrol->set_active(false);
  }
  play_tweens(user_down, Ease::in_expo);
  log::debug("Is exists");
}

void Menu_Morv::SelectthemeUp() {
  Inselectthemeactive = true;
  play_tweens(theme_up, Ease::out_expo);
}

void Menu_Morv::SelectthemeDown() {
  Inselectthemeactive = false;
  play_tweens(theme_down, Ease::in_expo);
}

// The popup's picture is scaled up while its two buttons slide in as objects of their own, so both
// calls are needed. The coins are hidden in the meantime.
void Menu_Morv::DailychallangeUp() {
  show_coins(false, morecoinposs);
  scale_popup({0.55f, 0.6f}, 0.05f, Ease::spring);
  play_tweens(daily_up, Ease::out_expo);
}

// Shows the coins again but does not raise the menu; the close button calls MenuUp after this.
void Menu_Morv::DailychallangeDown() {
  show_coins(true, morecoinposs);
  scale_popup({0, 0}, 0.01f, Ease::in_back);
  play_tweens(daily_down, Ease::in_expo);
}

// The flag and the divisor in Downloadlvlbtn change together here and are both turned back in
// DownloadlvlDown.
void Menu_Morv::DownloadlvlUp() {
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
