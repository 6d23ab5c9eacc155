/*
 * Loads the templates of the older pieces one at a time and checks that their named parts end
 * where the given attributes say. load_piece supplies the surroundings, a wheel is then dropped on
 * a part or put into a zone, and the test waits slightly longer than the movement takes. One test
 * goes through a list of pieces with their default attributes and looks just for reported faults;
 * the others follow a single piece.
 */
#include "game/level_play/legacy_track/falling_pieces.hpp"
#include "game/level_play/legacy_track/free_movers.hpp"
#include "game/level_play/legacy_track/lifts.hpp"
#include "game/level_play/legacy_track/tilting_pieces.hpp"
#include "game/level_play/legacy_track_test.hpp"

namespace game {
namespace {

class LegacyTemplates : public LegacyTrackTest {
 protected:
  // The attributes are pasted into the tag as they are, so they must be written as name="value"
  // pairs; with none, the template's defaults apply. The floor's top lies at -9, and the body is
  // kinematic so that it stays at its place without support.
  void load_piece(std::string_view piece, std::string_view attributes = "") {
    load(fmt::format(R"(<object name="Floor" at="0 -9.5"><BoxCollider3D size="600 1 40"/></object>
                        <object name="body" at="-30 2"><Body3D kinematic="true"/><SphereCollider3D/></object>
                        <use template="tracks/pieces/legacy/{}" {}/>)",
                     piece, attributes));
  }
};

TEST_F(LegacyTemplates, EveryPieceStandsAndRunsOnItsOwn) {
  for (const char* piece :
       {"tilt",      "tilt_row",     "slide",     "fill",       "falling_group", "blast_group", "bridge",
        "jump_pad",  "spring",       "lift",      "pendulum",   "spinner",       "swinger",     "rocker",
        "ping_pong", "falling_cube", "animation", "animation2", "animation3",    "animation4",  "animation5",
        "gear",      "tip",          "topple",    "windmill",   "bascule",       "chute",       "counterweight"}) {
    load_piece(piece);
    // Three seconds let pieces that move by themselves run, so that faults raised after loading
    // are caught too.
    wait(3);
    EXPECT_THAT(take_faults(), IsEmpty()) << piece;
  }
}

TEST_F(LegacyTemplates, AToppledSectionLiesFlatAndItsValveHasTurned) {
  load_piece("topple", R"(time="0.5")");
  touch(front, "Lip");
  wait(0.6f);
  EXPECT_NEAR(angle("Section", Axis::z), 0, 1e-3f);
  EXPECT_NEAR(angle("Valve", Axis::y), -90, 1e-3f);
}

TEST_F(LegacyTemplates, ASpringFindsTheBikeByItsTag) {
  // Without gravity the Bike floats at rest, so any speed it has comes from the spring. The
  // stranger is what lands on the plate, yet the tagged Bike must get the push.
  load(R"(<object name="Bike" tag="Player" at="-3 1"><Body3D gravity="false"/><SphereCollider3D/></object>
          <use template="tracks/pieces/legacy/spring" force="400"/>)");
  touch(stranger, "Plate");
  EXPECT_LT(the<Body3D>("Bike").velocity().x, -1);
}

TEST_F(LegacyTemplates, TheMissingPieceComesUpLevelWithTheRoad) {
  load_piece("fill", R"(length="4" gap="5" drop="3" time="0.3")");
  EXPECT_NEAR(object("Missing").position().y, -3, 1e-3f);
  touch(rear, "Approach");
  wait(0.5f);
  EXPECT_NEAR(object("Missing").position().y, 0, 1e-3f);
}

TEST_F(LegacyTemplates, TheSlidingBlockArrivesFlushWithTheRoadBeforeTheBike) {
  load_piece("slide", R"(at="20 3" altitude="3" lead="10" time="0.5")");
  pass_into(front, "Zone");
  wait(0.6f);
  // The block must end exactly at the place given in at, with nothing of the altitude left over.
  EXPECT_THAT(object("Block").position(), IsAt(20, 3));
}

TEST_F(LegacyTemplates, TheLiftRisesAndGoesAlongWithTheBike) {
  load_piece("lift", R"(rise="5" travel="8" speed="6")");
  Object& rider = land(rear, "Deck");
  EXPECT_TRUE(the<Loopmove>().enabled());
  // The route is 5 up and 8 along, 13 / 6 = 2.2 s, so after 3 s the car has arrived and stopped.
  wait(3);
  EXPECT_THAT(object("Car").position(), IsAt(8, 5, 0, 0.15f));
  EXPECT_FALSE(the<Loopmove>().enabled());
  take_away(rider);
  wait(10.1f);
  // The route has ended, so unlike a looping lift the car stays where it was put back.
  EXPECT_THAT(object("Car").position(), IsAt(0, 0));
}

TEST_F(LegacyTemplates, AWaitingPendulumSwingsOnceItsPlateIsCrossed) {
  load_piece("pendulum", R"(lead="10")");
  wait(1);
  EXPECT_NEAR(angle("Arm", Axis::z), 0, 1e-3f);
  touch(front, "Plate");
  wait(0.5f);
  EXPECT_GT(std::abs(angle("Arm", Axis::z)), 1);
}

TEST_F(LegacyTemplates, TheRowOfPlatformsRisesIntoPlace) {
  load_piece("animation5");
  pass_into(front, "Zone");
  wait(4.2f);
  EXPECT_THAT(object("platform5").position(), IsAt(158, 51.57875f, -4.8f));
  EXPECT_THAT(object("platform2").position(), IsAt(140, 52.40697f, -4.8f));
}

TEST_F(LegacyTemplates, TheWindmillsSailsTurnSteadily) {
  load_piece("windmill", R"(speed="40")");
  wait(1);
  // A speed of 40 turns the sails by 40 degrees a second towards negative angles.
  EXPECT_NEAR(angle("Sails", Axis::z), -40, 0.5f);
  wait(1);
  EXPECT_NEAR(angle("Sails", Axis::z), -80, 0.5f);
}

TEST_F(LegacyTemplates, TheBasculeRisesAndLowersOnTheGamesTime) {
  load_piece("bascule", R"(angle="50" speed="1" factor="1")");
  for (int frame = 0; frame < 240; ++frame) {
    frames();
    // The leaf follows the sine of the game time itself: at 1 it lies at 0, at 0 it stands at 25
    // and at -1 at the full 50. Any drift of its own would show within these 240 frames.
    const float share = clamp01((std::sin(static_cast<float>(game_time::now())) + 1) / 2);
    ASSERT_NEAR(angle("Leaf", Axis::z), lerp(50.f, 0.f, share), 0.05f);
  }
}

TEST_F(LegacyTemplates, TheChutesCrateFallsThroughTheHoleAgainAndAgainAtASteadyPace) {
  load_piece("chute", R"(height="10" depth="6")");
  std::vector<double> returns;
  float last = object("Crate").position().y;
  for (int frame = 0; frame < 900; ++frame) {
    frames();
    const float y = object("Crate").position().y;
    ASSERT_GT(y, -7) << "it falls out of the bin";
    ASSERT_LT(y, 10);
    // The crate cannot rise 5 in one frame by bouncing, so such a jump means that it was put back
    // at the top.
    if (y > last + 5) returns.push_back(game_time::now());
    last = y;
  }
  ASSERT_GE(returns.size(), 4u);
  // The first gap between returns is the measure for the later ones. The time before the first
  // return is left out, as it belongs to the start and not to a full round.
  for (size_t n = 2; n < returns.size(); ++n)
    EXPECT_NEAR(returns[n] - returns[n - 1], returns[1] - returns[0], 0.1) << "round " << n;
  EXPECT_THAT(take_faults(), IsEmpty());
}

TEST_F(LegacyTemplates, TheDroppedWeightBringsTheSectionDownAndEndsThePiece) {
  load_piece("counterweight", R"(lead="20" tower="9" time="0.5")");
  wait(1);
  EXPECT_NEAR(angle("Section", Axis::z), 75, 1e-3f);
  // Until a wheel arrives the weight is held up by being kinematic.
  EXPECT_TRUE(the<Body3D>("Flashend").is_kinematic());

  pass_into(front, "Zone");
  wait(0.6f);
  EXPECT_NEAR(angle("Section", Axis::z), 0, 1e-3f);
  wait(2);
  // The weight fell into the zone and is held there.
  EXPECT_TRUE(the<Body3D>("Flashend").is_kinematic());
  const float weight = object("Flashend").position().y;
  EXPECT_LT(weight, 6.3f) << "its zone reaches 3.5 below the top of the tower";
  // The tower's 9 less 3.5 puts the foot of the zone at 5.5: above it, the weight was caught
  // before it could fall through.
  EXPECT_GT(weight, 5.5f);
  EXPECT_FALSE(object("Lamps").is_active());
  EXPECT_FALSE(the<BoxCollider3D>("Zone").enabled());
  EXPECT_EQ(object("circleround").parent(), nullptr);
  wait(1);
  // Another second at the same height shows that it is held, and was not just passing.
  EXPECT_NEAR(object("Flashend").position().y, weight, 1e-3f);
}

}  // namespace
}  // namespace game
