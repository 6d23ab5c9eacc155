/*
 * Races the computer opponent against the player on flat ground and checks its riding, its respawn
 * and the referee's verdict. line_up() builds the track with a finish at x = 60 and wires the won
 * and lost events to a probe. The tests then place both bikes with launch(), let time pass, and
 * read the opponent's state or the notes that the probe collected.
 */
#include "game/level_play/ride/level_controller.hpp"
#include "game/menus/hub/main_menu.hpp"
#include "game/riding/opponent.hpp"
#include "ride_test.hpp"
#include "support/probe.hpp"

namespace game {
namespace {

class Race : public RideTest {
 protected:
  /// Over 60 units of flat ground; the referee's probe notes "True" for a win.
  void line_up() {
    // Both flags are set before the scene loads, since without them no opponent appears.
    Menu_Korvane::IsMultiPlayer = Menu_Korvane::Is_Ai = true;
    start(R"x(<object name="Result"><Probe/></object>
              <object name="Finish" at="60 0" layer="2"><BoxCollider2D size="1 20" trigger="true"/><LevelFinishTrigger/></object>
              <use template="riding/race" won="Probe.flag(true)@/Result" lost="Probe.flag(false)@/Result"/>)x");
    object("RaceGate").hide();
    // Drops whatever was noted while loading, so that only the verdict is left to find.
    Probe::take();
  }
  static RBikeOpponent& opponent() { return *RBikeOpponent::Instance(); }
};

TEST_F(Race, TheOpponentAppearsOnlyInARaceAndNeverOnThePlayersBike) {
  start(R"(<use template="riding/race"/>)");
  EXPECT_FALSE(RBikeOpponent::Instance());
  for (const int stored : {0, 1, 2}) {
    settings::set_int("CurrentCarNo", stored);
    line_up();
    EXPECT_NE(opponent().object().require<MeshRenderer>().mesh, bike().object().require<MeshRenderer>().mesh);
  }
}

TEST_F(Race, TheOpponentKeepsItsThrottleWithoutFlagsAndRidesThroughThePlayer) {
  line_up();
  // The player stands still in the opponent's path, so any contact would push him off x = 6.
  launch(bike(), {6, 0.45f}, 0, {});
  opponent().startAcceration();
  wait(0.5f);
  opponent().Ai_control_front = false;
  wait(2);
  EXPECT_NEAR(opponent().body->velocity().x, 17, 0.3f);
  EXPECT_THAT(bike().object().position(), IsAt(6, 0.45f, 0, 0.1f));
  // The speed is read with no frame between, so the reset itself must set it to 10.
  opponent().resetControls_rot(false, false, true);
  EXPECT_EQ(opponent().body->velocity().x, 10);
}

TEST_F(Race, ACrashedOpponentRespawnsOnceAtItsSavePointAndRidesOn) {
  line_up();
  opponent().Safepoint_op = {10, 0, 0};
  opponent().startAcceration();
  // Upside down, 2.3 up and falling, so it lands on its top.
  launch(opponent(), {30, 2.3f}, 180, {10, -5});
  wait(0.15f);
  ASSERT_TRUE(opponent().isRegenerating);
  // A second call while the respawn is under way must not start another one, hence the single log
  // line below.
  opponent().ConvertAnim_ozt();
  wait(2);
  EXPECT_THAT(debug_lines, Contains(HasSubstr("regenrate")).Times(1));
  EXPECT_THAT(opponent().object().position(), IsAt(10, 0.45f, 0, 0.2f));
  EXPECT_EQ(bike().holded, RBike::riding);

  opponent().startAcceration();
  wait(2);
  EXPECT_GT(opponent().object().position().x, 25);
}

TEST_F(Race, TheRefereeGivesOneResult) {
  struct Case {
    const char* name;
    float player_at, opponent_at;
    std::function<void()> event;
    const char* result;
  };
  // At 17 units a second the bike at 40 needs about 1.2 s to the finish, and one 5 units behind
  // comes 0.3 s later. The explosion case starts at 55, so the bike rolls over the line without
  // its rider, and that still counts as a loss.
  for (const Case& race : {Case{"ahead", 40, 35, [] {}, "Result.True"},
                           {"behind", 35, 40, [] {}, "Result.False"},
                           {"the bike finishes without him", 55, 0, [] { bike().Exploid(); }, "Result.False"},
                           {"quits", 40, 0, GameController::StopCamera, "Result.False"}}) {
    SCOPED_TRACE(race.name);
    line_up();
    launch(bike(), {race.player_at, 0.45f}, 0, {17, 0});
    launch(opponent(), {race.opponent_at, 0.45f}, 0, {17, 0});
    frames(2);
    race.event();
    wait(8);
    EXPECT_THAT(Probe::take(), ElementsAre(race.result));
  }
}

}  // namespace
}  // namespace game
