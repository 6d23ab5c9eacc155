/*
 * Drives the level strip the way a player does, with keys, wheel, taps and drags, and reads back
 * the strip's x, the selected level and whether play is possible. Tiles lie 5 units apart, so
 * level n is in the middle when the strip has moved -5 * (n - 1) from level 1. Movement takes
 * time, so input is followed by frames or a wait before the result is read. The last test builds a
 * simpler strip from its own scene text.
 */
#include "game/menus/hub/level_strip.hpp"

#include "game/menus/hub/level_page.hpp"
#include "game/menus/hub/world_page.hpp"
#include "support/hub_test.hpp"

namespace game {
namespace {

class LevelStrip : public HubTest {
 protected:
  void SetUp() override { enter_hub(); }

  void open_world(int world) {
    // The page is closed and the world chosen before it is opened again, so that the strip is
    // built for that world. The wait gives the opening time to finish.
    the<LevelSelection_Korvane>().Close();
    SelectWorld_QX::selectedWorld = world;
    the<Menu_Korvane>().OpenLevelSelection();
    wait(1.1f);
  }
  static float strip_x() { return object("Strip").position().x; }
  static int selected() { return LevelSelection_Korvane::SelectedLevel; }
  static bool can_play() { return the<CheckForActiveLvl_QX>().btn->interactable; }
};

TEST_F(LevelStrip, OpensOnTheLastUnlockedLevelOfEachWorld) {
  // Out-of-range counts are brought into 1 to 15: -3 opens on level 1 and 99 on level 15.
  const struct { int world, stored, unlocked; } cases[] = {{1, 4, 4}, {2, 15, 15}, {1, 1, 1}, {2, -3, 1}, {1, 99, 15}};
  for (const auto& [world, stored, unlocked] : cases) {
    SCOPED_TRACE(stored);
    settings::set_int(world == 1 ? "levelsUnlocked_WA" : "levelsUnlocked_WB", stored);
    open_world(world);
    EXPECT_EQ(selected(), unlocked);

    const auto& strip = the<LevelButtonsCreator_QX>();
    ASSERT_EQ(strip.object().child_count(), 15);
    for (int level = 1; level <= 15; ++level) {
      const LevelSObject& tile = *strip.lvlButtons[level - 1];
      // The newest level sits at 0: with 4 unlocked, level 1 is at -15 and level 15 at 55.
      EXPECT_THAT(tile.object().position(), IsAt(5.f * static_cast<float>(level - unlocked), 0));
      EXPECT_EQ(tile.lvlNumber->text, to_text(level));
      EXPECT_EQ(tile.skin->sprite, (world == 1 ? strip.themsSkins : strip.themsSkins_W2)[level - 1]);
      EXPECT_EQ(tile.skin->colour.a, level > unlocked ? 0.3f : 1);
      EXPECT_NEAR(tile.object().scale().x, level == unlocked ? 1.5f : 1, 0.01f);
    }
  }
}

TEST_F(LevelStrip, ARaceWorldHasNoTilesAndCannotBePlayed) {
  open_world(4);
  EXPECT_THAT(find_components<LevelSObject>(), IsEmpty());
  EXPECT_FALSE(can_play());
  tap(Key::right);
  the<LevelSelection_Korvane>().OpenUpgrade();
  EXPECT_FALSE(shows("GaragePage"));
  tap(Key::escape);
  EXPECT_TRUE(shows("WorldPage"));
  open_world(1);
  EXPECT_TRUE(can_play());
}

TEST_F(LevelStrip, FollowsADragGlidesOnAndStopsUnderAPress) {
  open_world(1);
  press_and_pull({900, 360}, -100);
  EXPECT_NEAR(strip_x(), -1.06f, 1e-3f);
  input::feed::release(0);
  frames();
  EXPECT_NEAR(strip_x(), -1.06f - 1.007f, 1e-3f);

  const float caught_at = strip_x();
  // A finger resting on the strip must stop the glide entirely, so the comparison is exact.
  input::feed::press(0, {640, 360});
  frames(10);
  EXPECT_EQ(strip_x(), caught_at);
}

TEST_F(LevelStrip, ComesBackFromBeyondEitherEnd) {
  open_world(1);
  // The far end is -70, which is 14 steps of 5 and puts level 15 in the middle.
  for (const auto& [pull, end] : {std::pair{600.f, 0.f}, {-600.f, -70.f}}) {
    press_and_pull({640, 360}, pull);
    input::feed::release(0);
    wait(4);
    EXPECT_NEAR(strip_x(), end, 0.01f);
  }
  EXPECT_FALSE(can_play());
}

TEST_F(LevelStrip, OfTwoTilesInReachTheNearerIsChosen) {
  open_world(1);
  // Level 2 rests at -5 and level 3 at -10, so -7 is nearer to level 2 and -8 to level 3.
  for (const auto& [x, level] : {std::pair{-7.f, 2}, {-8.f, 3}}) {
    object("Strip").set_position(Axis::x, x);
    frames();
    EXPECT_EQ(selected(), level);
  }
}

TEST_F(LevelStrip, KeysWheelAndClicksStepByWholeTilesButNotUnderAPopup) {
  const auto settled_level = [&] {
    wait(0.6f);
    return selected();
  };
  open_world(1);
  // Level 1 has nothing to its left, so this step is lost and the three that follow lead to 4.
  tap(Key::left);
  for (int i = 0; i < 3; ++i) tap(Key::right);
  EXPECT_EQ(settled_level(), 4);
  input::feed::wheel(1);
  EXPECT_EQ(settled_level(), 3);
  tap({1100, 360});
  EXPECT_EQ(settled_level(), 4);
  EXPECT_FLOAT_EQ(strip_x(), -15);

  the<Page>("StorePage").Open();
  tap(Key::right);
  tap({1200, 360});
  EXPECT_EQ(settled_level(), 4);
}

using OlderLevelStrip = GameTest;

TEST_F(OlderLevelStrip, BuildsOneRowWithoutLocks) {
  LevelSelection_Korvane::SelectedLevel = 3;
  load(R"(<object name="Marker"><SliderControllerNew Slider="Strip"/></object>
          <object name="Strip">
            <CreateLevelButtons_QX sliderScriptRef="Marker" tile="Tile"/>
            <object name="Tile"><WorldText text="1"/><SpriteRenderer/><LevelSObject objToCheck="Marker" lvlNumber="." skin="."/></object>
          </object>)");
  wait(1);
  EXPECT_EQ(object("Strip").child_count(), 15);
  // The stored 3 acts as an index from 0: child 3, which is level 4, is in the middle and child 14
  // lies 11 steps of 5 away.
  EXPECT_THAT(object("Strip").child(14)->position(), IsAt(55, 0));
  EXPECT_EQ(LevelSelection_Korvane::SelectedLevel, 4);
}

}  // namespace
}  // namespace game
