/*
 * Walks the classic set of screens as a player would, by tapping textures, and checks the ways in
 * and out, the layout and the sound switches. The router leads into the scene "Menu", and the same
 * scene entered without it passes straight on to the hub. Changing scenes takes several frames, so
 * reach steps until the wanted one is active, and enter_classic then waits for the opening to
 * finish. Page moves also take time, which is why taps are followed by a wait.
 */
#include "game/foundation/sound/mute_buttons.hpp"
#include "game/garage/legacy/legacy_menu.hpp"
#include "game/menus/legacy/page_animator.hpp"
#include "game/wiring/navigation.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

class ClassicSet : public GameTest {
 protected:
  /// Runs until that scene is in and has started.
  void reach(std::string_view scene) {
    // Gives up after 600 frames, so a scene that never comes fails the check below instead of
    // hanging the run.
    for (int i = 0; i < 600 && scenes::active_name() != scene; ++i) frames(1);
    // An ASSERT leaves just this helper, not the test that called it, so the caller's next lines
    // still run after a failure here.
    ASSERT_EQ(scenes::active_name(), scene);
    frames(2);
  }
  void enter_classic() {
    ScreenSetRouter::enter("Classic");
    reach("Menu");
    wait(2);
  }
};

TEST_F(ClassicSet, TheMenuOnTheWayToTheHubStartsNoneOfTheClassicScreens) {
  // A mark to be overwritten: it survives only if the classic garage did not start on the way
  // through.
  Menu::Levelnumber = 7;
  enter("Menu");
  reach("MENU_KORVANE");
  EXPECT_EQ(Menu::Levelnumber, 7) << "the classic garage never started";
  EXPECT_FALSE(Menu_Morv::mee);
}

TEST_F(ClassicSet, StaysInTheMenuUntilThePlayerIsBackInTheHub) {
  enter_classic();
  ASSERT_TRUE(Menu_Morv::mee);
  scenes::load("Menu");  // as the end screens of a classic level do
  reach("Menu");
  EXPECT_TRUE(Menu_Morv::mee);
  tap_texture("HubBtn");
  reach("MENU_KORVANE");
  // The same load that stayed in the classic menu before now leads on to the hub, because the hub
  // button has ended the stay.
  scenes::load("Menu");
  reach("MENU_KORVANE");
}

// Every button of the set is tested on every tap, so whatever page is in view, the others lie wholly off the screen.
TEST_F(ClassicSet, EveryPageLiesWhollyOnOrWhollyOffTheScreenAtEveryShape) {
  // The order is a path: a button can be tapped only once the steps before it have brought its
  // page into view. Each branch ends with the buttons that lead back, so the walk can go on from
  // the main page.
  const std::vector<std::string_view> walk{
      "PlaylvlBtn",       "nextSelLevel", "prevSelLevel",      "Level1",          "ChooseHelmat",  "backUpgradePage",
      "backSelLevel",     "StoreBtn",     "buyCoinsFreeBtn",   "backStorePage",   "OptionBtn",     "SettingsBtn",
      "backSettingsPage", "SetOptionBtn", "DialyChallengeBtn", "dailypopupclose", "UserlvlBtn",    "Download",
      "Downloadlvlback",  "create",       "Createlvlnext",     "backSelTheme",    "Createlvlback", "uselvlpopupclose"};
  for (const Size size : {Size{1024, 768}, Size{1280, 720}, Size{1600, 720}}) {
    // Set before the menu is entered, so that its pages are laid out for this shape. The three run
    // from 4:3 to 20:9.
    screen::state.size = size;
    enter_classic();
    const std::string where = fmt::format(" at {}x{}", size.x, size.y);
    EXPECT_THAT(textures_cut_by_the_edge(), IsEmpty()) << "on the main page" << where;
    for (const std::string_view button : walk) {
      tap_texture(button);
      // Long enough for the pages to come to rest; one still sliding would be cut by the edge and
      // fail the check.
      wait(1.6f);
      EXPECT_THAT(textures_cut_by_the_edge(), IsEmpty()) << "after " << button << where;
    }
    EXPECT_TRUE(Menu_Morv::InMenuActive) << "the walk ends on the main page" << where;
  }
}

// From the hub or after a won level, the menu first shows black, then its own page: never the user levels, which it
// takes away as it opens.
TEST_F(ClassicSet, OpensOnBlackAndThenItsPageNeverOnTheUserLevels) {
  // Gives how dark the darker of the two covers is, from 0 to 1. A texture's alpha counts double,
  // so 0.5 at full opacity is already solid black, and a cover that is not found counts as 0.
  const auto cover = [] {
    float drawn = 0;
    for (const std::string_view name : {"startblack", "userblack"}) {
      if (const Object* black = find_object(name))
        drawn = std::max(drawn, clamp01(2 * black->require<ScreenTexture>().colour.a * black->shown_opacity()));
    }
    return drawn;
  };
  for (const bool after_a_win : {false, true}) {
    SCOPED_TRACE(after_a_win ? "after a won level" : "from the hub");
    enter("MENU_KORVANE");
    Menu::islevelcomplete = after_a_win;
    ScreenSetRouter::enter("Classic");
    int black = 0;
    // Goes frame by frame, since a single frame of the wrong page would be a visible flash. Frames
    // before the menu scene are skipped, and fully black ones are counted, as nothing shows
    // through them.
    for (int frame = 0; frame < 180; ++frame) {
      frames(1);
      if (scenes::active_name() != "Menu") continue;
      if (cover() > 0.99f) {
        ++black;
        continue;
      }
      for (const ScreenTexture* texture : object("UserlvlPage").all_below<ScreenTexture>()) {
        ASSERT_TRUE(texture->screen_rect().overlap(screen::rect()).empty())
            << texture->object().name() << " is in view " << frame << " frames after the way in";
      }
    }
    // Without this, a cover that never came would go unnoticed as long as the user levels stayed
    // away.
    EXPECT_GT(black, 30);
    EXPECT_EQ(cover(), 0) << "the covers are gone";
    // The way in decides the page: the level page rests at 0.3 after a win, the main page at 0
    // otherwise.
    EXPECT_NEAR(object(after_a_win ? "SelectLevelPage" : "MenuPage").position().y, after_a_win ? 0.3f : 0, 1e-3f);
  }
}

TEST_F(ClassicSet, TheSettingsSwitchesMuteTheMusicAndTheSoundsAndShowIt) {
  enter_classic();
  for (const std::string_view button : {"OptionBtn", "SettingsBtn"}) tap_texture(button), wait(1.6f);
  // Gives the address of the picture, so the comparisons below ask whether it is the very same
  // one.
  const auto picture = [](std::string_view name) { return the<ScreenTexture>(name).texture.get(); };
  const Picture* music_on = picture("MusicSwitch");
  tap_texture("MusicSwitch");
  frames(1);
  EXPECT_TRUE(MuteMusic::IsMute);
  EXPECT_EQ(audio::level(std::string{music_group}), -80);
  EXPECT_NE(picture("MusicSwitch"), music_on);
  tap_texture("SoundSwitch");
  frames(1);
  EXPECT_TRUE(MuteSounds::IsMute);
  tap_texture("MusicSwitch");
  frames(1);
  EXPECT_FALSE(MuteMusic::IsMute);
  EXPECT_EQ(audio::level(std::string{music_group}), 0);
  EXPECT_EQ(picture("MusicSwitch"), music_on);
}

}  // namespace
}  // namespace game
