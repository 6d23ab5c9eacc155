/*
 * Tests the scene in which a user level is ridden: the pieces rebuilt on loading, the height of
 * the kill plane, the fail panel and the choice of theme. Every test goes through load_with, which
 * hands over the level in LevelParser::allnodes and then loads a small scene around it. Crashes
 * arrive through a static flag that the ride has to clear.
 */
#include "game/editor/scene/user_level_ride.hpp"

#include "game/editor/pages/level_lists.hpp"
#include "game/editor/scene/main_view.hpp"
#include "game/editor/store/level_codes.hpp"
#include "game/editor/store/level_store.hpp"
#include "game/level_play/legacy/fail_panel.hpp"
#include "game/riding/legacy/motorcycle.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

class UserLevelRide : public GameTest {
 protected:
  void load_with(std::string_view more = "", std::string_view level = "<levels skyno='0_1'></levels>") {
    // The elements must be in place before the scene loads, since the pieces are built from them
    // during loading.
    LevelParser::allnodes = level_xml::read(level)->elements;
    load(fmt::format(R"(<object name="Crash" at="5 -36 2"/>
                        <object name="Themes"><repeat count="4"><object name="Theme{{i}}"/></repeat></object>
                        <object name="Levelfail"><Levelfail enabled="false"/></object>
                        {}
                        <object name="Setup"><Crashsetup themes="Theme[0..3]"/></object>)",
                     more));
  }
};

TEST_F(UserLevelRide, PutsTheKillPlane30BelowTheLowestLowObjectOfTheDefaultLayer) {
  // The lowest object at -10 puts the plane at -40. One at -6 is not low enough to count, and one
  // at -20 lies on layer 5, so both leave it at -30, the height for an empty scene.
  const std::pair<const char*, float> cases[] = {{"", -30},
                                                 {R"(<object at="0 -10"/><object at="0 -8"/>)", -40},
                                                 {R"(<object at="0 -6"/>)", -30},
                                                 {R"(<object at="0 -20" layer="5"/>)", -30}};
  for (const auto& [objects, height] : cases) {
    load_with(objects);
    EXPECT_THAT(object("Crash").position(), IsAt(5, height, 2)) << objects;
  }
}

TEST_F(UserLevelRide, RidesEverySoundPieceOfALevelWithAFaultyOne) {
  LevelParser::levelpath = "123456";
  load_with(R"(<object at="0 -10"/><object name="Endpoint1" at="250 -4"/><object name="LevelComplete_End"/>)",
            "<levels skyno='0_1'><el name='Up1' xx='40' yy='-4' rotz='0' /><el name='Up2' xx='60' yy='nan' rotz='0' />"
            "<el name='Ramp2' xx='80' yy='-4' rotz='0' /></levels>");
  ASSERT_EQ(MainView::allobjs.size(), 2);
  EXPECT_EQ(MainView::allobjs[1]->name(), "Ramp2");
  // The finish is moved to where Endpoint1 stands.
  EXPECT_THAT(object("LevelComplete_End").position(), IsAt(250, -4));
  EXPECT_EQ(played_levels.text(), "123456");
  // 30 below the extra object at -10, as in a level without faults.
  EXPECT_THAT(object("Crash").position(), IsAt(5, -40, 2));
  EXPECT_THAT(errors, ElementsAre("piece 2 of the level 123456 is faulty"));
}

TEST_F(UserLevelRide, OpensTheFailPanelOnceForEachCrash) {
  load_with();
  auto& panel = the<Levelfail>();
  frames(2);
  EXPECT_FALSE(panel.enabled());
  // Raised by hand in place of a real crash. The ride must take the flag down as it opens the
  // panel, or the panel would open again as soon as it was closed.
  Motorcycle_Controller::crash = true;
  frames();
  EXPECT_TRUE(panel.enabled());
  EXPECT_FALSE(Motorcycle_Controller::crash);
  panel.set_enabled(false);
  frames(2);
  EXPECT_FALSE(panel.enabled()) << "no new crash";
}

TEST_F(UserLevelRide, ShowsTheFirstThemeForAnIndexOutsideTheFour) {
  load_with();
  // Index 2 is shown as asked, while -1 and 7 lie outside 0 to 3 and fall back to Theme0.
  for (const auto& [theme, shown] : {std::pair{2, "Theme2"}, {-1, "Theme0"}, {7, "Theme0"}}) {
    the<Crashsetup>().ChangeThemeTo(theme);
    EXPECT_TRUE(object(shown).is_active()) << theme;
  }
}

}  // namespace
}  // namespace game
