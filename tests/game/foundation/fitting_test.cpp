/*
 * Sets a screen size before loading a scene, because the fitting components work from the size
 * they find, and then reads the resulting insets and transforms. The first test covers textures
 * sized in pixels, the second world objects under an orthographic camera. Both measure against a
 * 1280 by 720 layout.
 */
#include "game/foundation/fitting/aspect_fitting.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using Fitting = GameTest;

// The factor is 1920 / 1280 = 1.5, so 100 by 50 becomes 150 by 75 whatever the height. Flat, with
// no height, and Hidden, which is inactive, keep their insets. The odd height of 721 shows that
// the background's half is cut to whole pixels: -360, not -360.5.
TEST_F(Fitting, TexturesScaleWithTheScreensWidthAlone) {
  screen::state.size = {1920, 721};
  load(R"(<let inset="5 5 100 50"/>
    <object name="Panel"><Scalecontrols/><object name="Home"><fittext/><ScreenTexture inset="{inset}"/></object></object>
    <object name="NewLevelComplete"><object name="Next"><fittext/><ScreenTexture inset="{inset}"/></object></object>
    <object name="Controls"><object name="Brake"><ScreenTexture inset="{inset}"/></object></object>
    <object><FixItFit/><object name="Centred"><ScreenTexture inset="{inset}"/></object>
      <object name="Back" tag="bg"><ScreenTexture/></object><object name="Flat"><ScreenTexture inset="1 2 3 0"/></object>
      <object name="Hidden" active="false"><ScreenTexture inset="{inset}"/></object></object>)");
  const std::map<std::string, std::string> insets{
      {"Homea_Panel", "0 0 150 75"},  {"Next", "0 0 150 75"}, {"Brake", "0 0 150 75"}, {"Centred", "-75 -37.5 150 75"},
      {"Back", "-960 -360 1920 721"}, {"Flat", "1 2 3 0"},    {"Hidden", "5 5 100 50"}};
  for (const auto& [name, expected] : insets) {
    const Rect inset = the<ScreenTexture>(name).inset;
    // Adding 0 turns a negative zero into a plain one, which would otherwise print as "-0" and
    // fail the text comparison.
    EXPECT_EQ(fmt::format("{:g} {:g} {:g} {:g}", inset.x + 0, inset.y + 0, inset.width, inset.height), expected)
        << name;
  }
}

TEST_F(Fitting, AnOrthographicLayoutFollowsTheAspectRatio) {
  const auto load_at = [&](Size size, bool orthographic) {
    screen::state.size = size;
    load(fmt::format(R"(<object><UIResolutionSet DefaultRes="1280 720">
            <UIObjects MainObject="A"/><UIObjects MainObject="B" Multiply="1"/>
            <UIObjects MainObject="A" transformPropery="SCALE" direction="YZ"/>
            <UIObjects MainObject="B" transformPropery="ROTATION" direction="Z"/></UIResolutionSet></object>
          <object tag="MainCamera"><Camera orthographic="{}"/></object>
          <object name="A" at="4 4"/><object name="B" at="4 4" turn="0 0 100"/>
          <object name="C" at="4 4"><adjustToScreen scalexy="true"/></object>)",
                     orthographic));
  };
  load_at({1280, 720}, true);
  EXPECT_TRUE(UIResolutionSet::isDefaultResolution);
  EXPECT_THAT(object("B").position(), IsAt(4, 4));

  // The aspect ratios are used with three decimals: 1.333 / 1.778 = 0.7497, not 0.75. So x goes
  // from 4 to 2.999 and a turn of 100 to 74.972, while axes that are not named keep their values.
  load_at({1024, 768}, true);
  EXPECT_THAT(object("A").position(), IsAt(2.999f, 4));
  EXPECT_THAT(object("A").local_scale(), IsAt(1, 0.7497f, 0.7497f));
  EXPECT_THAT(object("B").position(), IsAt(-1.001f, 4));
  EXPECT_THAT(object("B").euler(), IsAt(0, 0, 74.972f));
  EXPECT_THAT(object("C").position(), IsAt(2.999f, 4));
  EXPECT_THAT(object("C").local_scale(), IsAt(0.7497f, 0.7497f, 1));

  load_at({2000, 720}, false);
  EXPECT_THAT(debug_lines, Contains("It works for only OrthoGraphic Cameras"));
  EXPECT_THAT(object("A").position(), IsAt(4, 4));
  // The multiplier is static and is not worked out again for a perspective camera, so it still
  // holds the value of the layout before.
  EXPECT_NEAR(UIResolutionSet::Multiplier, 0.7497f, 1e-4);
}

}  // namespace
}  // namespace game
