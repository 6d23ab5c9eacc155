#include "game/editor/scene/user_level_ride.hpp"

#include "game/editor/store/level_store.hpp"
#include "game/level_play/legacy/fail_panel.hpp"
#include "game/riding/legacy/motorcycle.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

class UserLevelRide : public GameTest {
 protected:
  void load_with(std::string_view more = "") {
    LevelParser::allnodes.clear();
    load(fmt::format(R"(<object name="Crash" at="5 -36 2"/>
                        <object name="Themes"><repeat count="4"><object name="Theme{{i}}"/></repeat></object>
                        <object name="Levelfail"><Levelfail enabled="false"/></object>
                        {}
                        <object name="Setup"><Crashsetup themes="Theme[0..3]"/></object>)",
                     more));
  }
};

TEST_F(UserLevelRide, PutsTheKillPlane30BelowTheLowestLowObjectOfTheDefaultLayer) {
  const std::pair<const char*, float> cases[] = {{"", -30},
                                                 {R"(<object at="0 -10"/><object at="0 -8"/>)", -40},
                                                 {R"(<object at="0 -6"/>)", -30},
                                                 {R"(<object at="0 -20" layer="5"/>)", -30}};
  for (const auto& [objects, height] : cases) {
    load_with(objects);
    EXPECT_THAT(object("Crash").position(), IsAt(5, height, 2)) << objects;
  }
}

TEST_F(UserLevelRide, OpensTheFailPanelOnceForEachCrash) {
  load_with();
  auto& panel = the<Levelfail>();
  frames(2);
  EXPECT_FALSE(panel.enabled());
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
  for (const auto& [theme, shown] : {std::pair{2, "Theme2"}, {-1, "Theme0"}, {7, "Theme0"}}) {
    the<Crashsetup>().ChangeThemeTo(theme);
    EXPECT_TRUE(object(shown).is_active()) << theme;
  }
}

}  // namespace
}  // namespace game
