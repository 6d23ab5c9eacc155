#include "game/level_play/track/zones.hpp"

#include "game/level_play/ride/level_controller.hpp"
#include "game/level_play/track_test.hpp"
#include "game/menus/hub/main_menu.hpp"
#include "game/riding/follow_camera.hpp"
#include "game/riding/opponent.hpp"

namespace game {
namespace {

using bike_parts::body, bike_parts::front_wheel, bike_parts::opponent_tag, bike_parts::rear_wheel;

class Zones : public TrackTest {
 protected:
  // The zone is a child of "Bomb", so touching the child and then missing the parent shows that
  // the whole bomb is taken away.
  void start_with_bomb() {
    start(fmt::format(R"(<object name="Bomb">{}</object>)", zone(R"(name="BombShape")", "<BikeTrigger/>")));
  }

  // Both light references are ".", and the tests read the renderer and the light off the zone
  // itself. Grey and red are there to be changed.
  void start_with_save_point(std::string_view more_objects = "") {
    start(zone(R"(name="Save")", R"(<BikeTrigger savePointLight="." savePointLight2="."/>
                                    <MeshRenderer colour="#404040"/><Light colour="#FF0000"/>)") +
          std::string{more_objects});
  }

  void start_race_with(std::string_view objects) {
    // Set ahead of the load, so that whatever starts with the level already finds a race.
    Menu_Korvane::IsMultiPlayer = Menu_Korvane::Is_Ai = true;
    start_with_save_point(fmt::format(R"(<use template="riding/opponent" at="-40 0.45"/>{})", objects));
  }
};

TEST_F(Zones, AWheelSetsOffABombButTheBodyDoesNot) {
  start_with_bomb();
  touch("BombShape", body);
  EXPECT_EQ(bike().holded, RBike::riding);

  touch("BombShape", rear_wheel);
  EXPECT_EQ(bike().holded, RBike::thrown);
  EXPECT_EQ(fails.count, 1);
  EXPECT_FALSE(find_object("Bomb"));
  EXPECT_TRUE(find_object(Template::load("FireExplosion")->name()));
}

TEST_F(Zones, TheOpponentsBombSparesThePlayer) {
  start_with_bomb();
  // The bomb goes off for the opponent too, but the throw must not reach the player, who shares
  // the level.
  touch("BombShape", front_wheel, opponent_tag);
  EXPECT_FALSE(find_object("Bomb"));
  EXPECT_EQ(bike().holded, RBike::riding);
}

TEST_F(Zones, OnlyTheBodyCollectsAStar) {
  start(fmt::format(R"(<object name="Star">{}</object>)", zone(R"(name="Shape")", R"(<BikeTrigger Type="isStar"/>)")));
  touch("Shape", front_wheel);
  EXPECT_EQ(GameController::starsCollected, 0);
  touch("Shape", body);
  EXPECT_EQ(GameController::starsCollected, 1);
  EXPECT_FALSE(find_object("Star"));
}

TEST_F(Zones, ASavePointLightsUpAndIsRecordedAtEachPass) {
  start_with_save_point();
  for (int pass = 0; pass < 2; ++pass) {
    // Moved away from the zone before each pass, so the second pass has to record the place again
    // and cannot get by on what the first one left.
    GameController::savepoint = Vec3{1};
    touch("Save", body);
    EXPECT_THAT(GameController::savepoint, IsAt(50, 20));
    EXPECT_EQ(the<MeshRenderer>("Save").colour, colours::white);
    EXPECT_EQ(the<Light>("Save").colour, colours::green);
  }
}

TEST_F(Zones, InARaceEachBikeKeepsASavePointOfItsOwn) {
  start_race_with("");
  // The opponent's pass must leave the player's own place at 0 0. The player's pass then fills
  // that one in.
  touch("Save", body, opponent_tag);
  EXPECT_THAT(RBikeOpponent::Instance()->Safepoint_op, IsAt(50, 20, -0.0336f));
  EXPECT_THAT(bike().SafePointPos_MultiPlayer, IsAt(0, 0));

  touch("Save", body);
  EXPECT_THAT(bike().SafePointPos_MultiPlayer, IsAt(50, 20));
  // A race keeps its places with the bikes; the save point of a single ride has not been given the
  // zone's position by either pass.
  EXPECT_THAT(GameController::savepoint, IsAt(1, 1, 1));
}

TEST_F(Zones, ASteeringZoneSetsOnlyTheOpponentGoing) {
  start_race_with(R"(<object name="Steer" tag="Ai_trig" at="80 20">
                       <BoxCollider2D trigger="true"/><Checkcamtrigger make_forward="true"/></object>)");
  const Ref<RBikeOpponent> opponent = RBikeOpponent::Instance();
  // Switched on beforehand, so that the zone can be seen to clear the lean as well as to set the
  // forward control.
  opponent->Ai_control_leftlean = true;
  // The player's wheel passes first and must leave the opponent's controls alone.
  touch("Steer", front_wheel);
  EXPECT_FALSE(opponent->Ai_control_front);
  touch("Steer", front_wheel, opponent_tag);
  EXPECT_TRUE(opponent->Ai_control_front);
  EXPECT_FALSE(opponent->Ai_control_leftlean);
}

TEST_F(Zones, AStuntZoneOffersTheIconToThePlayersBody) {
  start(zone(R"(name="Zone" tag="stunttrigger")", "<StuntTrigger/>"));
  launch(bike(), {0, 30}, 0, {});  // on the ground, the bike would put the icon away again
  touch("Zone", front_wheel);
  touch("Zone", body, opponent_tag);
  // One check answers for two refusals: the player's wheel, and a body that belongs to the
  // opponent.
  EXPECT_FALSE(object("StuntIcon").is_active());
  touch("Zone", body);
  EXPECT_TRUE(object("StuntIcon").is_active());
}

TEST_F(Zones, EachViewZoneLeavesOnlyItsOwnView) {
  start(zone(R"(name="Zone")", "<Checkcamtrigger/><MeshRenderer/>"));
  EXPECT_FALSE(the<MeshRenderer>("Zone").enabled());
  bike().set_enabled(false);  // standing still, it would clear the views
  const SmoothFollowCs& camera = *SmoothFollowCs::mee;
  // Each row names a tag and the three view flags expected after it. The first three rows each
  // turn on a different flag and so must clear the one before. "Normalview" has to follow a row
  // that leaves a view on, or its three falses would show nothing.
  const std::pair<const char*, std::array<bool, 3>> zones[] = {{"Longview2", {false, true, false}},
                                                               {"Longview3", {false, false, true}},
                                                               {"Longview", {true, false, false}},
                                                               {"Ground", {true, false, false}},
                                                               {"Normalview", {false, false, false}}};
  for (const auto& [tag, views] : zones) {
    // One zone serves all rows under changing tags, so the tag must be read at the contact.
    object("Zone").set_tag(tag);
    touch("Zone", front_wheel);
    EXPECT_EQ((std::array{camera.Islongview, camera.Islongview2, camera.Islongview3}), views) << tag;
  }
}

TEST_F(Zones, OnlyThePlayersFrontWheelSetsOffABooster) {
  start(zone(R"(name="Zone" tag="Booster")", "<Checkcamtrigger/>"));
  touch("Zone", rear_wheel);
  touch("Zone", front_wheel, opponent_tag);
  // Neither the player's rear wheel nor the opponent's front wheel may start the boost.
  EXPECT_FALSE(bike().Isbooster);
  touch("Zone", front_wheel);
  wait(1);
  EXPECT_GT(bike().body->velocity().x, 4);
}

TEST_F(Zones, AFireTriggerLightsTheFireOfItsName) {
  // The repeat makes "Fire_trigger1a" and "Fire_trigger2a". The zone's own name plus "a" is the
  // fire it should light, and the other is there to stay dark.
  load(zone(R"(name="Fire_trigger2")", "<Checkcamtrigger/>") + R"(
    <repeat over="1, 2"><object name="Fire_trigger{i}a"><Particles rate="9"/></object></repeat>)");
  // Both fires are put out by hand and given time to end, so a fire that plays later was lit by
  // the touch.
  for (Particles* fire : find_components<Particles>()) fire->stop();
  wait(2);
  touch("Fire_trigger2", front_wheel);
  EXPECT_TRUE(the<Particles>("Fire_trigger2a").is_playing());
  EXPECT_FALSE(the<Particles>("Fire_trigger1a").is_playing());
}

TEST_F(Zones, ACheckpointShowsItsMessageToAny3DCollider) {
  load(
      R"(<object name="Zone"><BoxCollider3D trigger="true"/><CheckPointMsg FlashingButton="Button" Msg="Message"/></object>
          <object name="Button" active="false"/><object name="Message" active="false"/>
          <object name="Ball" at="0 3"><Body3D/><SphereCollider3D/></object>)");
  // The button starts inactive in the markup, so the behaviour itself has shown it at load, while
  // the message still waits for the ball.
  EXPECT_TRUE(object("Button").is_active());
  EXPECT_FALSE(object("Message").is_active());
  wait(1);
  EXPECT_TRUE(object("Message").is_active());
}

}  // namespace
}  // namespace game
