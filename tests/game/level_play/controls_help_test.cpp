/*
 * Checks when the help for the ride buttons appears and when it stays away. The decision rests on
 * static flags that outlive a scene, so loading the same scene twice within a test stands for two
 * rides in a row.
 */
#include "game/level_play/ride/controls_help.hpp"

#include "game/menus/hub/main_menu.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

class ControlsHelp : public GameTest {
 protected:
  // Clears both flags before each test, since one left set by an earlier test would hide the help
  // here.
  ControlsHelp() { Help::helpshown = Menu_Korvane::IsMultiPlayer = false; }

  void ride() {
    load(R"(<object name="Canvas"><Canvas/>
              <object name="Help" stretch="both"><Panel colour="#000000 0"/>
                <Help forwardbtn="Throttle" backwardbtn="Brake" leftlean="Back" rightlean="Front"/>
              </object>
            </object>
            <object name="Throttle"/><object name="Brake"/><object name="Back"/><object name="Front"/>)");
  }

  static bool shown() { return object("Help").is_active(); }
  static float opacity(std::string_view picture) { return object(picture).opacity(); }
};

TEST_F(ControlsHelp, TheFirstRideShowsEachButtonInTurnAndTheNextShowsNone) {
  ride();
  ASSERT_TRUE(shown());
  for (const char* picture : {"Throttle", "Brake", "Back", "Front"}) EXPECT_EQ(opacity(picture), 0) << picture;

  wait(1.8f);  // the throttle is lit, the brake not yet
  EXPECT_FLOAT_EQ(opacity("Throttle"), 1);
  EXPECT_FLOAT_EQ(opacity("Brake"), 0);
  // 4.3 s into the ride.
  wait(2.5f);  // the brake has taken over
  EXPECT_FLOAT_EQ(opacity("Throttle"), 0);
  EXPECT_FLOAT_EQ(opacity("Brake"), 1);
  wait(4);
  EXPECT_FALSE(shown());

  ride();
  EXPECT_FALSE(shown());
}

TEST_F(ControlsHelp, ARaceKeepsItForTheNextRide) {
  Menu_Korvane::IsMultiPlayer = true;
  ride();
  // Hidden by the race but not counted as shown, or the next ride would hide it too.
  EXPECT_FALSE(shown());

  Menu_Korvane::IsMultiPlayer = false;
  ride();
  EXPECT_TRUE(shown());
}

TEST_F(ControlsHelp, ATapPutsItAwayForGood) {
  ride();
  wait(3);
  // Still up at 3 s, so it is the tap that hides it and not the end of the sequence.
  ASSERT_TRUE(shown());
  tap(screen::size() / 2.f);
  EXPECT_FALSE(shown());

  ride();
  EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace game
