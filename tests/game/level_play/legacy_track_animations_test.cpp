/*
 * Checks the trigger zones that move pieces of track into place once the front wheel enters. Each
 * test loads a zone with one or more animations plus bare objects for them to move, sends a wheel
 * through, and compares positions at moments counted from the entry. That count starts in set_off,
 * so wait_for makes sense only after it.
 */
#include "game/level_play/legacy_track/level_animations.hpp"
#include "game/level_play/legacy_track_test.hpp"

namespace game {
namespace {

class LevelAnimations : public LegacyTrackTest {
 protected:
  void load_with(std::string_view animation, std::string_view objects) {
    load(fmt::format(R"(<object name="Zone"><BoxCollider3D trigger="true"/>{}</object>{})", animation, objects));
  }
  void set_off() {
    pass_into(front, "Zone");
    // The wheel went in before pass_into returned. Six frames at 60 a second, 0.1 s, are taken off
    // so that times count from the entry; the 60. keeps the division from being done in whole
    // numbers, which would give 0.
    started_ = game_time::now() - 6 / 60.;
  }
  /// Since the front wheel passed in.
  void wait_for(double seconds) { wait_until(started_ + seconds); }

 private:
  double started_ = 0;
};

TEST_F(LevelAnimations, EachBringsItsPiecesToTheirPlacesForTheFrontWheelAlone) {
  struct Case {
    const char* animation;
    const char* objects;
    float done;  ///< seconds after the entry
    std::vector<std::pair<const char*, Vec3>> places;
  };
  // Animation3 takes no attributes and finds its pieces by their names. The platforms of
  // Animation5 keep their own z: A and B start and end at -5, C and D at 0.
  const Case cases[] = {
      {R"(<Animation rotatingcurve="A"/>)", R"(<object name="A"/>)", 1, {{"A", {4.25f, 72.84031f, -4.834761f}}}},
      {R"(<Animation2 curveleft2="A" curverot="B"/>)",
       R"(<object name="A"/><object name="B"/>)",
       2,
       {{"A", {67.234f, 61.29729f, -4.735123f}}, {"B", {90.61884f, 51.54366f, 43.32632f}}}},
      {"<Animation3/>",
       R"(<object name="curveRight2"/><object name="curveRot"/>)",
       1,
       {{"curveRight2", {69.98221f, 115.0199f, -5.111698f}}, {"curveRot", {91.03265f, 47.7346f, -4.831588f}}}},
      {R"(<Animation4 cubemove="A"/>)", R"(<object name="A"/>)", 3, {{"A", {112.2627f, 60.71103f, -4.770049f}}}},
      {R"(<Animation5 platform2="A" platform3="B" platform4="C" platform5="D"/>)",
       R"(<object name="A" at="0 0 -5"/><object name="B" at="0 0 -5"/><object name="C"/><object name="D"/>)",
       4,
       {{"A", {140, 52.40697f, -5}},
        {"B", {146, 52.13207f, -5}},
        {"C", {152, 51.85661f, 0}},
        {"D", {158, 51.57875f, 0}}}},
  };
  for (const Case& c : cases) {
    load_with(c.animation, c.objects);
    pass_into(rear, "Zone");
    pass_into(stranger, "Zone");
    // As long as the slowest animation, so one wrongly set off by the rear wheel or the stranger
    // would show by now.
    wait(4);
    // The z is compared with itself because some pieces start at -5; only x and y have to be 0.
    for (const auto& [name, place] : c.places)
      EXPECT_THAT(object(name).position(), IsAt(0, 0, object(name).position().z));
    set_off();
    wait_for(c.done + 0.05);
    for (const auto& [name, place] : c.places) EXPECT_THAT(object(name).position(), IsNear(place, 1e-3f)) << name;
  }
}

TEST_F(LevelAnimations, TheFirstTakesAwayTheBaseAndGoesAtAnEvenPace) {
  load_with(R"(<Animation rotatingcurve="Curve"/>)", R"(<object name="Curve"/><object name="Rotatbase"/>)");
  set_off();
  EXPECT_THAT(debug_lines, Contains("collided"));
  EXPECT_EQ(find_object("Rotatbase"), nullptr);
  wait_for(0.5);
  // Half the time gives half the way, about 36.4 of the 72.84 up. At that speed a single frame
  // covers 1.2 units, hence the tolerance of 1.5.
  EXPECT_THAT(object("Curve").position(), IsNear(Vec3{4.25f, 72.84031f, -4.834761f} * 0.5f, 1.5f));
  // Without a base the second entry does no harm.
  set_off();
  EXPECT_EQ(take_faults(), std::vector<std::string>{});
}

TEST_F(LevelAnimations, TheBlockWaitsASecondAndThePlatformsArriveInTurn) {
  load_with(R"(<Animation4 cubemove="Block"/><Animation5 platform2="A" platform3="B" platform4="C" platform5="D"/>)",
            R"(<object name="Block"/><object name="A"/><object name="B"/><object name="C"/><object name="D"/>)");
  const auto x = [](const char* name) { return object(name).position().x; };
  set_off();
  wait_for(0.46);
  for (const char* name : {"A", "B", "C", "D"}) EXPECT_EQ(x(name), 0) << name;
  wait_for(0.95);
  EXPECT_THAT(object("Block").position(), IsAt(0, 0));
  // The first platform is left out from here on, as it may already be moving.
  wait_for(1.2 - 0.04);
  for (const char* name : {"B", "C", "D"}) EXPECT_EQ(x(name), 0) << name;
  wait_for(2);
  // The block waits 1 s and travels for 2, so at 2 s it is half way, near 56.1. One frame moves it
  // by nearly 1.
  EXPECT_NEAR(x("Block"), 112.2627f / 2, 1);
  // Each on its way a moment before it lands, and there a moment after.
  const std::tuple<const char*, float, double> landings[] = {{"B", 146, 3.2}, {"C", 152, 3.5}, {"D", 158, 4}};
  for (const auto& [name, place, at] : landings) {
    wait_for(at - 0.05);
    EXPECT_LT(x(name), place - 0.05f) << name;
    wait_for(at + 0.02);
    EXPECT_NEAR(x(name), place, 1e-3f) << name;
  }
  EXPECT_NEAR(x("A"), 140, 1e-3f);
  EXPECT_THAT(object("Block").position(), IsAt(112.2627f, 60.71103f, -4.770049f));
}

TEST_F(LevelAnimations, TheCurveThatTurnsIsLeftWhereItIsAtASecondEntry) {
  load_with("<Animation3/>", R"(<object name="curveRight2"/><object name="curveRot"/>)");
  set_off();
  wait_for(1.1);
  EXPECT_NEAR(angle("curveRot", Axis::x), -60, 0.01f);
  EXPECT_NEAR(object("curveRot").euler().y, 270, 0.01f);
  EXPECT_NEAR(object("curveRot").euler().z, 90, 0.01f);
  // Both poses are kept by value, so the second entry cannot change what it is compared with.
  const Pose turned = object("curveRot").pose(), risen = object("curveRight2").pose();
  set_off();
  wait(1);
  EXPECT_THAT(object("curveRot").position(), IsNear(turned.position, 1e-4f));
  EXPECT_LT(angle_between(object("curveRot").rotation(), turned.rotation), 0.01f);
  EXPECT_THAT(object("curveRight2").position(), IsNear(risen.position, 1e-4f));
}

TEST_F(LevelAnimations, AMissingCurveIsNoFault) {
  load_with("<Animation3/>", R"(<object name="curveRot"/>)");
  set_off();
  wait(1);
  // The piece that exists still arrives although the other one is not there to move.
  EXPECT_THAT(object("curveRot").position(), IsAt(91.03265f, 47.7346f, -4.831588f));
}

}  // namespace
}  // namespace game
