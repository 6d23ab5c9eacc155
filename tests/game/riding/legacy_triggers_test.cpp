/*
 * Drives the older bike's trigger rules by making boxes appear on its rider, body and wheels. Each
 * test calls start() first, touches one part through touch(), and then reads the outcome from
 * static members of the controller and the trigger classes. Because that state is static, it
 * outlasts a touch, and a test that needs a fresh crash clears the flag itself.
 */
#include "game/level_play/legacy/level_target.hpp"
#include "game/riding/legacy/bike_triggers.hpp"
#include "game/riding/legacy/motorcycle.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using M = Motorcycle_Controller;

/// The older bike at rest, and things that appear where its rider or its wheels are.
class LegacyTriggers : public GameTest {
 protected:
  void start() {
    // Registered so that the end of the help level has a scene to lead to.
    add_scene("LEVEL1");
    load(R"(<use template="riding/legacy_ground"/>)");
    wait(1);
  }
  /// A box of that name and tag, on that layer, comes to the object and is gone again.
  void touch(std::string_view at, std::string_view name, std::string_view tag, int layer = 0, bool trigger = true) {
    // Name, tag, layer and place are set before the collider exists, so the first contact already
    // sees them all.
    Object& thing = create_object(std::string{name});
    thing.set_tag(std::string{tag});
    thing.set_layer(layer);
    thing.set_position(object(at).position());
    thing.add<BoxCollider3D>([&](BoxCollider3D& box) { box.is_trigger = trigger, box.size = Vec3{0.6f}; });
    frames(3);
    thing.destroy();
    frames(2);
  }
};

TEST_F(LegacyTriggers, TheRidersBodyCrashesOnAllButCoinsPiecesSavePointsAndTheFinish) {
  start();
  const std::tuple<const char*, const char*, bool> things[] = {{"Coin", "Coin", false},   {"Piece", "Inventory", false},
                                                               {"Savepoint1", "", false}, {"Head001", "", false},
                                                               {"Rock", "", true},        {"Rock", "Ground", true}};
  for (const auto& [name, tag, crashes] : things) {
    // A crash leaves the flag set. Without this line the second Rock row would pass on the crash
    // of the first.
    M::crash = false;
    touch("Spine003", name, tag);
    EXPECT_EQ(M::crash, crashes) << name << " " << tag;
  }
  const int steps = Leveltarget::count;
  // The flag is still set from the last row of the table, so this touch counts as a second crash
  // and must not move the count.
  touch("Spine003", "Rock", "");
  EXPECT_EQ(Leveltarget::count, steps) << "one crash at a time";

  M::crash = false;
  touch("Spine003", "Gate", "Finish");
  EXPECT_FALSE(M::isControllable);
  EXPECT_FALSE(M::crash);
}

TEST_F(LegacyTriggers, TheFinishAfterACrashLeavesTheControlsAsTheCrashLeftThem) {
  start();
  // The crash comes first and gets a frame to take effect, so the finish meets a bike that has
  // already crashed.
  M::crash = true;
  frames();
  touch("Spine003", "Gate", "Finish");
  EXPECT_FALSE(M::isControllable);
  EXPECT_TRUE(M::crash);
  EXPECT_TRUE(object("body trigger").get<BoxCollider3D>()->enabled()) << "the bike's own finish rule waits too";
}

TEST_F(LegacyTriggers, ASlowMotionZoneEndsTwoSecondsOfGameTimeLater) {
  start();
  game_time::set_scale(0.3f);
  touch("body trigger", "Zone", "Trigger", legacy_layers::zones);
  EXPECT_TRUE(triggercheck::istriggered);
  // The wait runs in real time: 5.5 s at scale 0.3 is 1.65 s of game time, short of the two
  // seconds. The next 1.5 s bring it to 2.1 s, just past them.
  wait(5.5f);
  EXPECT_FLOAT_EQ(game_time::scale(), 0.3f);
  wait(1.5f);
  EXPECT_FLOAT_EQ(game_time::scale(), 1);
  EXPECT_FALSE(triggercheck::istriggered);
}

TEST_F(LegacyTriggers, ADynamiteCrashesTheBikeEvenWithoutAnEffectAndASavePointIsRemembered) {
  start();
  touch("rear wheel", "savePoint", "", legacy_layers::zones);
  EXPECT_TRUE(tireCamSwitch::savedPoint);
  EXPECT_THAT(tireCamSwitch::bikeposNew, IsNear(object("rear wheel").position(), 0.1f));
  touch("front wheel", "Dynamite", "", legacy_layers::zones);
  EXPECT_TRUE(M::crash);
  EXPECT_TRUE(tireCamSwitch::bombblasted);
}

TEST_F(LegacyTriggers, TheEndOfTheHelpLevelLeadsToTheFirstLevel) {
  start();
  touch("body trigger", "End", "Helpfinish", legacy_layers::zones);
  EXPECT_TRUE(Leveltarget::isreset);
  wait(1.1f);
  EXPECT_EQ(scenes::active_name(), "LEVEL1");
}

}  // namespace
}  // namespace game
