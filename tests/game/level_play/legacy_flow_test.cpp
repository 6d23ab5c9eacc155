/*
 * Plays through the legacy level's pause board, intro camera and fail panel, and the two end
 * screens that follow a level. The tests tap where a player would and then read static flags,
 * object positions, the time scale and the listener volume. Those flags carry state from one scene
 * to the next, so tests set them before entering a screen that reads them. Many waits are chosen
 * to fall just before or just after a delay of the code under test.
 */
#include "game/foundation/flow/loading_screen.hpp"
#include "game/foundation/sound/mute_buttons.hpp"
#include "game/garage/legacy/legacy_menu.hpp"
#include "game/level_play/legacy/end_screens.hpp"
#include "game/level_play/legacy/fail_panel.hpp"
#include "game/level_play/legacy/level_target.hpp"
#include "game/riding/legacy/bike_triggers.hpp"
#include "game/riding/legacy/cameras.hpp"
#include "game/riding/legacy/motorcycle.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

class LegacyLevel : public GameTest {
 protected:
  void begin() {
    enter("legacy/level");
    frames(2);
  }
  void press_pause() { tap(Vec2{1239, 675}); }
  // The intro's component goes away at the hand-over, so its presence tells whether the intro
  // still runs.
  static bool intro_runs() { return find_component<Introcam>() != nullptr; }
};

TEST_F(LegacyLevel, ThePauseBoardStopsTheRideAndContinueStartsItAgain) {
  begin();
  Introcam::isskiped = true;
  wait(0.5f);
  press_pause();
  EXPECT_TRUE(Leveltarget::ispaused);
  EXPECT_THAT(object("Controls").position(), IsAt(10, 0));
  // The board comes up at once but time stops only about a second after the press, so 1.2 s lies
  // just past the stop.
  wait(1.2f);
  EXPECT_EQ(game_time::scale(), 0);
  EXPECT_EQ(audio::listener_volume(), 0);
  EXPECT_NEAR(object("Pausecontinue").position().x, 0.28f, 1e-3f);
  EXPECT_GT(object("Pausehome").position().y, object("Pausecontinue").position().y + 0.1f) << "on separate rows";

  tap_texture("Pausecontinue");
  wait(0.5f);
  EXPECT_EQ(game_time::scale(), 1);
  EXPECT_EQ(audio::listener_volume(), 1);
  EXPECT_FALSE(Leveltarget::ispaused);
  EXPECT_THAT(object("Controls").position(), IsAt(0, 0));
  EXPECT_NEAR(object("Pausehome").position().x, 1.5f, 1e-3f);
  EXPECT_EQ(scenes::active_name(), "legacy/level") << "continue did not go home as well";
}

TEST_F(LegacyLevel, ContinuingWithinASecondCancelsTheStop) {
  begin();
  Introcam::isskiped = true;
  wait(0.5f);
  press_pause();
  wait(0.7f);
  tap_texture("Pausecontinue");
  // Continue came 0.7 s after the press, so a stop still pending would strike about 0.3 s later.
  // Waiting 2 s goes well past that moment.
  wait(2);
  EXPECT_EQ(game_time::scale(), 1);
  EXPECT_EQ(audio::listener_volume(), 1);
  press_pause();
  EXPECT_TRUE(Leveltarget::ispaused) << "the pause button is back";
}

TEST_F(LegacyLevel, TheMutedMusicStaysSilentAfterTheBoard) {
  begin();
  wait(0.5f);
  press_pause();
  wait(1.2f);
  tap_texture("Pausesound");
  EXPECT_TRUE(MuteMusic::IsMute);
  tap_texture("Pausecontinue");
  wait(0.5f);
  EXPECT_EQ(game_time::scale(), 1);
  // Continue restores the time scale but must leave the volume at 0 while the music is muted.
  EXPECT_EQ(audio::listener_volume(), 0);
}

TEST_F(LegacyLevel, ReplaysRestartTheLevelAndTheLevelButtonSkipsTheIntro) {
  begin();
  EXPECT_TRUE(intro_runs());
  press_pause();
  // Kept under a second on purpose: the stop is still pending when the level is loaded again, and
  // the wait after the reload passes the moment it was due.
  wait(0.8f);
  // The replay loads the scene that is already active, so its name would not change; the count of
  // loads does.
  const int loads = scenes::loads_completed();
  tap_texture("Pausereplay");
  EXPECT_TRUE(Leveltarget::isreset);
  EXPECT_THAT(triggercheck::savepos, IsAt(2, 0));
  EXPECT_EQ(scenes::loads_completed(), loads + 1);
  wait(1.5f);
  EXPECT_EQ(game_time::scale(), 1) << "the stop of the first level did not follow it";
  EXPECT_FALSE(Leveltarget::ispaused);
  EXPECT_TRUE(intro_runs());

  tap_texture("LevelReplay");
  EXPECT_EQ(scenes::loads_completed(), loads + 2);
  EXPECT_FALSE(intro_runs()) << "handed over in its first frame";
  EXPECT_TRUE(Introcam::isskiped);
  EXPECT_FALSE(Leveltarget::skipIt);
  EXPECT_TRUE(the<Camera>("Main Camera").enabled());
  EXPECT_TRUE(the<ScreenTexture>("Accel").enabled());
}

TEST_F(LegacyLevel, TheIntroHandsOverOnArrivalOrOnSkip) {
  begin();
  wait(0.2f);
  EXPECT_FALSE(the<Camera>("Main Camera").enabled());
  EXPECT_FALSE(the<ScreenTexture>("Accel").enabled());
  tap(Vec2{100, 300});
  EXPECT_TRUE(intro_runs()) << "a press beside the skip changes nothing";
  // Long enough for the camera to arrive by itself. isskiped stays false on this path and turns
  // true on the other, which is how the two ways out differ.
  wait(3);
  EXPECT_FALSE(intro_runs());
  EXPECT_THAT(object("IntroCamera").position(), IsAt(4, 2, -12));
  EXPECT_TRUE(the<Camera>("Main Camera").enabled());
  EXPECT_FALSE(the<Camera>("IntroCamera").enabled());
  EXPECT_TRUE(the<ScreenTexture>("Accel").enabled());
  EXPECT_FALSE(the<ScreenTexture>("Skip").enabled());
  EXPECT_FALSE(Introcam::isskiped);

  begin();
  wait(0.5f);
  tap_texture("Skip");
  EXPECT_FALSE(intro_runs());
  // The level's clock starts at the hand-over; the tolerance leaves room for a few frames.
  EXPECT_NEAR(Leveltarget::startTime, game_time::now(), 0.05);
  EXPECT_TRUE(Introcam::isskiped);
}

TEST_F(LegacyLevel, TheFailPanelTakesTapsOnItsButtonsAfterASecond) {
  begin();
  auto& panel = the<Levelfail>();
  EXPECT_FALSE(panel.enabled());
  // The signs are meshes in the world, not screen textures, so their place is projected through
  // the panel's own camera and the depth dropped to get a point to tap.
  const auto tap_sign = [&](std::string_view name) {
    tap(Vec2{panel.targetCamera->world_to_screen(object(name).position())});
  };
  panel.set_enabled(true);
  wait(0.5f);
  tap_sign("Levelreplay");
  EXPECT_FALSE(panel.retryReady);
  // 1.5 s after the panel was switched on, past the second in which it ignores taps.
  wait(1);
  EXPECT_TRUE(object("Bg").is_active());
  EXPECT_NEAR(object("Home").position().y, 1.25f, 1e-3f);
  // This sign only reacts by growing; the level stays loaded.
  tap_sign("Moregames");
  EXPECT_EQ(scenes::active_name(), "legacy/level");
  EXPECT_GT(object("Moregames").local_scale().x, 1) << "pressed";

  tap_sign("Home");
  // Home begins a load in the background. The assertion has to stop the test here, because the
  // next line reads through asyncObject.
  ASSERT_TRUE(loading::asyncObject);
  EXPECT_EQ(loading::asyncObject->scene, "MENU_KORVANE");
}

// Once in, the header and the three signs stand one under the other with sky between each two.
TEST_F(LegacyLevel, TheFailPanelsPartsStandApartOnceIn) {
  constexpr float least_gap = 0.2f;  // world units; the signs keep about 0.3 between them
  begin();
  the<Levelfail>().set_enabled(true);
  wait(1.5f);
  const auto height_of = [](std::string_view name) { return the<MeshRenderer>(name).bounds(); };
  const std::vector<std::string_view> from_the_top{"Title", "Home", "Levelreplay", "Moregames"};
  // Starts at 1 because each part is measured against the one above it: the bottom of the upper
  // less the top of the lower.
  for (size_t i = 1; i < from_the_top.size(); ++i) {
    EXPECT_GE(height_of(from_the_top[i - 1]).min.y - height_of(from_the_top[i]).max.y, least_gap)
        << from_the_top[i - 1] << " over " << from_the_top[i];
  }
}

class LegacyEndScreen_ : public GameTest {
 protected:
  static std::string label(std::string_view name) { return the<ScreenText>(name).text; }
};

TEST_F(LegacyEndScreen_, AddsTheScoreAndPaysHalfOfIt) {
  // Everything is set before the screen is entered, because it adds up and pays on entry. 9245 +
  // 100 + 3000 makes 12345; half of that, rounded down, is 6172, and with the 100 in hand the cash
  // becomes 6272.
  settings::set_int("Cash", 100);
  settings::set_int("LevelsUnlocked", 3);
  Leveltarget::Scoretoassign = 9245;
  Motorcycle_Controller::score = 10;
  Menu::Levelnumber = 3;
  enter("NewLevelComplete");
  EXPECT_EQ(label("Scorelevel"), "9245");
  EXPECT_EQ(label("Flipsscore"), "100");
  EXPECT_EQ(label("Timebonus"), "3000");
  EXPECT_EQ(label("Totallevelscore"), "12345");
  EXPECT_EQ(settings::get_int("Cash"), 100 + 6172);
  EXPECT_EQ(label("Cash"), "6272");
  EXPECT_EQ(settings::get_int("LevelsUnlocked"), 4);
  EXPECT_TRUE(Leveltarget::isreset);
  // Whole-number division, so 1280 / 35 gives 36.
  EXPECT_EQ(the<ScreenText>("Cash").size, 1280 / 35);
}

TEST_F(LegacyEndScreen_, UnlocksOnlyALaterLevelUpToTheLast) {
  struct Case {
    int level, stored, after;
  };
  // The stored level never goes down and stops at 13. Level 1 with 0 stored gives 2, level 3 with
  // 7 stored leaves 7, and level 13 with 12 stored gives 13 rather than 14.
  for (const Case& one : {Case{1, 0, 2}, {3, 7, 7}, {12, 12, 13}, {13, 12, 13}, {13, 13, 13}}) {
    settings::set_int("LevelsUnlocked", one.stored);
    LegacyEndScreen::unlock_next_level(one.level);
    EXPECT_EQ(settings::get_int("LevelsUnlocked"), one.after) << one.level;
  }
  EXPECT_EQ(LegacyEndScreen::time_bonus(0, 0), 3000);
  EXPECT_EQ(LegacyEndScreen::time_bonus(60, -61), 1000);
}

TEST_F(LegacyEndScreen_, IgnoresTapsForThreeSecondsThenLeadsOn) {
  // Replay loads the scene named after Levelnumber, so one called LEVEL5 has to exist.
  add_scene("LEVEL5");
  Menu::Levelnumber = 5;
  enter("NewLevelComplete");
  wait(2.5f);
  tap_texture("Replay");
  frames(2);
  EXPECT_EQ(scenes::active_name(), "NewLevelComplete");
  wait(1);
  // Entering the screen has already set this flag. It is cleared so that finding it true
  // afterwards proves the tap set it.
  Leveltarget::isreset = false;
  tap_texture("Replay");
  EXPECT_EQ(scenes::active_name(), "LEVEL5");
  EXPECT_TRUE(Leveltarget::isreset);

  Menu::Levelnumber = 13;
  enter("Gamewin");
  wait(3.5f);
  tap_texture("Home");
  EXPECT_FALSE(Menu::islevelcomplete);
  EXPECT_NE(scenes::active_name(), "Gamewin");
}

// Once in, the board and the create button share the middle, the cash stands on its plate, and nothing is cut by the
// window's edge, from 4:3 to 21:9.
TEST_F(LegacyEndScreen_, ItsPartsStandInPlaceOnEveryShape) {
  for (const Size size : {Size{1024, 768}, Size{1280, 720}, Size{2560, 1080}}) {
    // Set before entering, so that the screen is laid out for this shape from the start.
    screen::state.size = size;
    for (const std::string_view screen : {"NewLevelComplete", "Gamewin"}) {
      const std::string where = fmt::format("{} at {}x{}", screen, size.x, size.y);
      enter(screen);
      wait(3.5f);
      // The dim and the scrim behind the top row reach past the edges on purpose.
      std::vector<std::string> cut = textures_cut_by_the_edge();
      std::erase_if(cut, [](const std::string& name) { return name == "Bg" || name == "Footerup"; });
      EXPECT_THAT(cut, IsEmpty()) << where;
      const Rect plate = the<ScreenTexture>("Cash").screen_rect();
      EXPECT_TRUE(plate.contains(the<ScreenText>("Cash").screen_point())) << "the amount lies on its plate, " << where;
      // The centring of the create button under the board is checked on NewLevelComplete alone.
      if (screen == "Gamewin") continue;
      const float middle = the<ScreenTexture>("Box").screen_rect().centre().x;
      EXPECT_NEAR(the<ScreenTexture>("Createnew").screen_rect().centre().x, middle, 1) << where;
    }
  }
}

}  // namespace
}  // namespace game
