/*
 * Drives the legacy menu and its small helpers: page walks, the layout at several screen shapes,
 * the daily wait, fades, a timer and screen captures. Tests of the menu go through open_at, which
 * fixes the clock before the scene starts, while the helpers are loaded alone from a few lines of
 * markup. What the menu shows is read from static flags of Menu_Morv and from the heights of its
 * pages. Stored settings and the screen size have to be in place before the menu opens.
 */
#include "game/garage/legacy/legacy_menu.hpp"
#include "game/menus/legacy/legacy_extras.hpp"
#include "game/menus/legacy/menu_buttons.hpp"
#include "game/menus/legacy/page_animator.hpp"
#include "game/menus/legacy/screen_fader.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

class LegacyMenu : public GameTest {
 protected:
  void open_at(std::string_view when) {
    // The text is copied into the clock, which outlives this call, whereas the view may not. It
    // has to be a well-formed date and time, as the parsed value is used unchecked.
    local_clock::replace([when = std::string(when)] { return *parse_date_time(when); });
    enter("legacy_menu/menu");
    wait(1.5f);
  }
  // Stores when the last daily ride was, as a day of the month and a full hour, without month or
  // year. It must be called before open_at.
  static void store_moment(int day, int hour) {
    settings::set_int("dailyDay", day);
    settings::set_int("dailyTime", hour);
    settings::set_int("dailyMinute", 0);
  }
};

TEST_F(LegacyMenu, OpensOnTheMainMenuAndWalksItsPages) {
  open_at("2026-03-10 10:30:00");
  EXPECT_TRUE(Menu_Morv::InMenuActive);
  EXPECT_FALSE(Menu_Morv::InUserlvlActive);
  EXPECT_NEAR(object("MenuPage").position().y, 0, 1e-3f);
  EXPECT_EQ(Menu_Morv::coinsformenu, "0");
  EXPECT_TRUE(Menu_Morv::coin_label_rect().has_value());

  tap_texture("OptionBtn");
  wait(1);
  EXPECT_TRUE(Menu_Morv::InOptionsActive);
  EXPECT_FALSE(Menu_Morv::InMenuActive);
  EXPECT_FALSE(Menu_Morv::coin_label_rect()) << "out of sight";
  // The same button again, while its page is out of view: the tap must change nothing.
  tap_texture("OptionBtn");
  wait(1);
  EXPECT_NEAR(object("MenuPage").position().y, -1.0894f, 1e-3f) << "the main menu is down and takes no tap";
  tap_texture("SettingsBtn");
  wait(1);
  EXPECT_NEAR(object("SettingsPageVostrel").position().y, 0.3f, 1e-3f);
  tap_texture("backSettingsPage");
  wait(1);
  EXPECT_TRUE(Menu_Morv::InOptionsActive);
  tap_texture("SetOptionBtn");
  wait(1);
  EXPECT_TRUE(Menu_Morv::InMenuActive);
  tap_texture("StoreBtn");
  // Checked without a wait: the flag falls with the tap and not when the page has finished moving.
  EXPECT_FALSE(Menu_Morv::InMenuActive);
}

TEST_F(LegacyMenu, HiddenButtonsLieOffTheScreenAtEveryShape) {
  for (const Size size : {Size{1024, 768}, Size{1280, 720}, Size{1680, 720}}) {
    screen::state.size = size;
    open_at("2026-03-10 10:30:00");
    for (const ScreenTexture* texture : SceneTree::root().all_below<ScreenTexture>()) {
      const std::string& name = texture->object().name();
      // Climbs from the texture to the object right below "Menu", which is the page it belongs to,
      // or to the topmost object if there is no "Menu" above it.
      const Object* page = &texture->object();
      while (page->parent() && page->parent()->name() != "Menu") page = page->parent();
      // The main page and the camera's own textures are meant to be in view here.
      if (page->name() == "MenuPage" || page->name() == "Camera") continue;
      EXPECT_TRUE(texture->screen_rect().overlap(screen::rect()).empty()) << name << " at " << size.x << "x" << size.y;
    }
  }
}

TEST_F(LegacyMenu, TheLevelStripWalksItsFivePagesAndStops) {
  open_at("2026-03-10 10:30:00");
  tap_texture("PlaylvlBtn");
  wait(1.5f);
  // The strip starts at 1.39 and moves by about 1 for each tap. Four taps reach the fifth page,
  // and the fifth tap must leave it at -2.58.
  for (const float x : {0.39f, -0.613f, -1.612f, -2.58f, -2.58f}) {
    tap_texture("nextSelLevel");
    wait(1);
    EXPECT_NEAR(object("LevelStrip").local_position().x, x, 1e-3f);
  }
  // One tap more than there are steps back, so this end must hold as well. The page count has to
  // agree and be at 1 again.
  for (int k = 0; k < 5; ++k) tap_texture("prevSelLevel"), wait(1);
  EXPECT_NEAR(object("LevelStrip").local_position().x, 1.39f, 1e-3f);
  EXPECT_EQ(the<SelectLevelNew>().movingLevels, 1);
  tap_texture("backSelLevel");
  wait(1);
  EXPECT_TRUE(Menu_Morv::InMenuActive);
}

TEST_F(LegacyMenu, TheThemePageShowsTheChosenLengthAndLeadsBack) {
  open_at("2026-03-10 10:30:00");
  Menu_Morv::SelectthemeUp();
  wait(1);
  // Kept to show that choosing a length here changes the pictures but leaves the stored distance
  // as it was.
  const int distance = Menu::lvldistance;
  tap_texture("250Mts");
  // The second choice must undo the first: 500 now has its chosen picture, while 250 is back to
  // its plain one. The lengths 250, 500 and 1000 use places 0, 1 and 2 of both picture lists.
  tap_texture("500Mts");
  const auto& theme = the<SelectLevelTheme>();
  EXPECT_EQ(the<ScreenTexture>("500Mts").texture, theme.selectedTex[1]);
  EXPECT_EQ(the<ScreenTexture>("250Mts").texture, theme.resetTex[0]);
  EXPECT_EQ(the<ScreenTexture>("1000Mts").texture, theme.resetTex[2]);
  EXPECT_EQ(Menu::lvldistance, distance);
  tap_texture("backSelTheme");
  EXPECT_FALSE(Menu_Morv::Inselectthemeactive);
}

// One case of the daily wait: the time now, the stored ride, and whether the menu then lets the
// player ride and what its label says.
struct Day {
  const char* now;
  int stored_day, stored_hour;
  bool playable;
  const char* label;
};

// The wait ends a day after the stored hour and is shown in whole hours, rounded down. A ride at 9
// today frees the next at 9 tomorrow, 22 and a half hours from 10:30, hence 22. With half an hour
// left the label is empty, but the ride is still refused. A stored 31 counts as yesterday on the
// 1st, as just the day number is kept.
TEST_F(LegacyMenu, TheDailyChallengeWaitsADayFromItsRide) {
  // Today is the 10th, at 10:30, unless said otherwise.
  const std::array<Day, 8> days{{
      {"2026-03-10 10:30:00", 10, 15, false, "Wait 4 Hr's"},
      {"2026-03-10 10:30:00", 10, 9, false, "Wait 22 Hr's"},
      {"2026-03-10 10:30:00", 10, 11, false, ""},
      {"2026-03-10 10:30:00", 10, 0, false, "Wait 13 Hr's"},
      {"2026-03-10 10:30:00", 9, 15, false, "Wait 4 Hr's"},
      {"2026-03-10 10:30:00", 9, 9, true, "Proceed"},
      {"2026-03-01 10:30:00", 31, 15, false, "Wait 4 Hr's"},
      {"2026-03-02 10:30:00", 31, 15, true, "Proceed"},  // a new month; once refused
  }};
  for (const Day& day : days) {
    store_moment(day.stored_day, day.stored_hour);
    open_at(day.now);
    EXPECT_EQ(Menu_Morv::canPlayChallenge, day.playable) << day.now << " after " << day.stored_day;
    EXPECT_EQ(the<ScreenText>("DailyChallangeTimer").text, day.label) << day.stored_day << " " << day.stored_hour;
  }
}

TEST_F(LegacyMenu, ADailyRideIsStoredAndStartsALegacyLevel) {
  // The ride leads to this scene, so it has to exist before the tap.
  add_scene("Loading");
  open_at("2026-03-10 10:30:00");
  // The default of -1 tells a stored 0 apart from a day that was never stored.
  EXPECT_EQ(settings::get_int("dailyDay", -1), 0) << "made on the first run";
  tap_texture("DialyChallengeBtn");
  wait(1);
  EXPECT_FALSE(Menu_Morv::InMenuActive);
  tap_texture("DialychallengePlaylvlBtn");
  frames(2);
  EXPECT_TRUE(Menu::Isdialymode);
  // Day, hour and minute come from the replaced clock, 10:30 on the 10th, and are what the next
  // wait is reckoned from.
  EXPECT_EQ(settings::get_int("dailyDay"), 10);
  EXPECT_EQ(settings::get_int("dailyTime"), 10);
  EXPECT_EQ(settings::get_int("dailyMinute"), 30);
  EXPECT_EQ(scenes::active_name(), "Loading");
}

TEST_F(LegacyMenu, FittingKeepsAFlatTextureAndFillsTheScreenWithABackground) {
  // On this screen textures grow by half: 200 by 100 becomes 300 by 150, centred on its anchor.
  // One without a width keeps its inset, and the one tagged bg takes the whole 1920 by 1080.
  screen::state.size = {1920, 1080};
  load(R"(<object name="M"><Menu_Morv/>
            <object name="Flat" scale="0"><ScreenTexture inset="0 0 0 40"/></object>
            <object name="Wide" scale="0"><ScreenTexture inset="0 0 200 100"/></object>
            <object name="Back" tag="bg" scale="0"><ScreenTexture inset="0 0 10 10"/></object></object>)");
  EXPECT_EQ(the<ScreenTexture>("Flat").inset, (Rect{0, 0, 0, 40}));
  EXPECT_EQ(the<ScreenTexture>("Wide").inset, (Rect{-150, -75, 300, 150}));
  EXPECT_EQ(the<ScreenTexture>("Back").inset, (Rect{-960, -540, 1920, 1080}));
}

TEST_F(LegacyMenu, TheFaderClearsInAHundredFramesAndStops) {
  load(
      R"(<object name="F"><Fading fader="Black"/><object name="Black"><Canvas/><Image colour="#000000"/></object></object>)");
  Fading& fading = the<Fading>();
  // Each frame takes about a hundredth off, so the fade is still under way after 99 frames and
  // over after 101.
  frames(99);
  EXPECT_TRUE(fading.isSceneChanging);
  frames(2);
  EXPECT_FALSE(fading.isSceneChanging);
  const float cleared = fading.fader->colour.a;
  // The last step may carry the value slightly below 0, so it is not compared with 0 itself. What
  // counts is that it then stays put.
  EXPECT_LE(cleared, 0);
  frames(5);
  EXPECT_EQ(fading.fader->colour.a, cleared);
  fading.FadeIn1();
  frames(50);
  // Stops the fade halfway: after 50 frames about half is left, and five more must not change it.
  fading.ResetData();
  const float half = fading.fader->colour.a;
  frames(5);
  EXPECT_NEAR(half, 0.49f, 0.02f);
  EXPECT_EQ(fading.fader->colour.a, half);
  EXPECT_FLOAT_EQ(fading.BeginFade(-1), 0.8f);
  wait(3);
  EXPECT_EQ(fading.alpha, 0);
  // Goes up and comes back by itself: nearly full after 2.5 seconds, mostly gone 3 seconds later.
  fading.Fade();
  wait(2.5f);
  EXPECT_GT(fading.alpha, 0.9f);
  wait(3);
  EXPECT_LT(fading.alpha, 0.3f);
}

TEST_F(LegacyMenu, TheDayTimerCountsDownAndRestsAtItsEnd) {
  load(R"(<object name="T"><timers/></object>)");
  timers& timer = the<timers>();
  frames(3);
  EXPECT_TRUE(timer.timedis.empty()) << "it waits for its flag";
  timer.startime = true;
  timer.hou = 0, timer.min = 1, timer.sec = 1.01f;
  frames(2);
  EXPECT_EQ(timer.timedis, "0:0:0") << "no hour below 0; and there is no text to write, which is passed over";
  // The timer drops its own flag at the end, so it does not run on below zero.
  EXPECT_FALSE(timer.startime);
}

TEST_F(LegacyMenu, CapturesTakeTwoStripsAndAreShownOnce) {
  screen::state.size = {1280, 720};
  // Stands in for the screen with a blank picture of the same size, so that captures work without
  // anything drawn.
  screen_capture::set_source([] {
    return Pixels{.size = {1280, 720}, .values = std::vector<PackedColour>(1280 * 720)};
  });
  load(R"(<object name="C"><capture/><showphotos Image="Shown"/>
            <object name="Shown"><Canvas/><Image/></object></object>)");
  capture& grabber = the<capture>();
  // One take more than is kept: the third must not raise the count past 2.
  for (int k = 0; k < 3; ++k) grabber.take();
  frames(2);
  EXPECT_EQ(capture::Count, 2);
  // Captures are stored from place 1 on, so place 0 stays empty and the second one lies at 2.
  EXPECT_TRUE(capture::Photosarray[0].empty());
  ASSERT_FALSE(capture::Photosarray[2].empty());
  EXPECT_EQ(decode_png(capture::Photosarray[2])->size, (Size{731, 720}));
  the<showphotos>().ShowImage();
  EXPECT_EQ(the<Image>("Shown").override_sprite->size(), (Vec2{640, 360}));
  // Showing the captures uses them up, which is why the second call below finds nothing.
  EXPECT_EQ(capture::Count, 0);
  the<showphotos>().ShowImage();  // nothing kept: nothing shown, no fault
  // The source is global and would otherwise reach into later tests.
  screen_capture::set_source({});
}

TEST_F(LegacyMenu, PagesWithoutTheirButtonsTakeTapsWithoutHarm) {
  load(R"(<object name="M"><Menu_Morv/><MenuBtns/><SettingsBtns/><SettingsPageNew/><SelectLevelNew/><SelectLevelTheme/>
            <CreatelvlBtns/><Moregamesanim/><ScreenTexture texture="ui/legacy/dim" inset="0 0 20 20"/></object>)");
  // Both flags are raised, so that the main page and the options page each try to handle the tap
  // and look for buttons that are not there.
  Menu_Morv::InMenuActive = Menu_Morv::InOptionsActive = true;
  tap(Vec2{640, 360});
  EXPECT_TRUE(Menu_Morv::InMenuActive);
  EXPECT_TRUE(take_faults().empty());
  wait(0.6f);
  EXPECT_FALSE(the<ScreenTexture>("M").texture) << "the icon shows its first picture, which the game lacks";
}

}  // namespace
}  // namespace game
