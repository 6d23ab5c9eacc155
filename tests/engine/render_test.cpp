/*
 * Draws small scenes into a headless window of 1280 by 720 and compares single pixels read back
 * from it with the colours that the scene should give there. Each colour check draws a new
 * picture, so a change to the scene shows in the next check without a frame being run. The depth
 * test runs with and without antialiasing. The wrapping test only measures text and needs no
 * window.
 */
#include "engine/platform/window.hpp"
#include "engine/render/font.hpp"
#include "engine/render/graphics.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

class Drawing : public GameTest {
 protected:
  /// The colour on screen at a point counted from the bottom left, each channel 0..1.
  Vec3 colour_at(Vec2 point) {
    // The point counts upwards but the rows of the picture count from the top, so y is turned
    // over: of 720 rows, y 0 is row 719 and y 400 is row 319.
    graphics.draw(ui::paint(), antialias);
    return Vec3{
               graphics.read_pixels().at(static_cast<int>(point.x), screen::height() - 1 - static_cast<int>(point.y))} /
           255.f;
  }
  // Looks at the centre of the named object through the scene's one camera, so it also tests that
  // the camera maps a point to where it is drawn.
  Vec3 colour_of(std::string_view name) { return colour_at(the<Camera>().world_to_screen(object(name).position())); }
  static auto Is(float r, float g, float b) { return IsAt(r, g, b, 0.03f); }

  // Members are made in this order and destroyed in reverse, so the window is there before the
  // graphics and outlasts them.
  Window window{Window::Kind::headless, "test"};
  Graphics graphics;
  bool antialias = false;
};

/// Nearest first, in plain and in antialiased pictures alike.
class Depths : public Drawing, public testing::WithParamInterface<bool> {};

// Three boxes stand at x 0, 2 and 4 before a green wall. The third gets layer 5, which the camera
// hides, so the wall shows in its place. The turned and shifted camera keeps a plain, centred
// mapping from passing by chance.
TEST_P(Depths, ThingsAppearWhereTheCameraMapsThemNearestFirstEachWithItsOwnMaterial) {
  antialias = GetParam();
  load(
      R"(<object at="3 2 -10" turn="10 -15 0"><Camera background="colour" colour="#0000FF" shift="-0.1 0" hidden_layers="5"/>
            <Sky fog="false"/></object>
          <repeat over="Left, Right, Unseen"><object name="{i}" at="{i_index * 2} 0" layer="{5 * (i_index > 1)}">
            <MeshRenderer material="Paint"><box size="0.4" glow="1"/></MeshRenderer></object></repeat>
          <object at="1 0 3"><MeshRenderer><box size="9 9 1" colour="#00FF00" glow="1"/></MeshRenderer></object>)");
  // Asking for the material gives this renderer a copy of its own, so Right, which names the same
  // material, stays white.
  the<MeshRenderer>("Left").material().colour = colours::red;
  EXPECT_EQ(the<MeshRenderer>("Left").material().name(), "Paint (Instance)");
  EXPECT_THAT(colour_of("Left"), Is(1, 0, 0));
  EXPECT_THAT(colour_of("Right"), Is(1, 1, 1));
  EXPECT_THAT(colour_of("Unseen"), Is(0, 1, 0));
  EXPECT_THAT(colour_at({1270, 710}), Is(0, 0, 1));
  // Half red over the green wall gives half of both, which also needs the wall to be drawn before
  // the see-through box.
  object("Left").set_opacity(0.5f);
  EXPECT_THAT(colour_of("Left"), Is(0.5f, 0.5f, 0));
}

INSTANTIATE_TEST_SUITE_P(Pictures, Depths, testing::Bool(),
                         [](const auto& info) { return info.param ? "antialiased" : "plain"; });

// Shade and bounce are black, so the sun alone lights the wall: #800000 is a red of 0.5. The
// lamp's range of 1000 makes its fading over one unit too small to see.
TEST_F(Drawing, SunLampsAndFogColourASurface) {
  load(R"(<object at="0 0 -10"><Camera/><Sky sun_direction="0 0 -1" sunlight="#800000" shade="#000000" bounce="#000000"
            horizon="#0000FF" fog="false" fog_range="0 5" fog_strength="1"/></object>
          <object name="Wall"><MeshRenderer><box size="0.2"/></MeshRenderer></object>
          <object name="Lamp" at="0 0 -1" active="false"><Light colour="#00FF00" range="1000"/></object>)");
  EXPECT_THAT(colour_of("Wall"), Is(0.5f, 0, 0));
  object("Lamp").show();
  EXPECT_THAT(colour_of("Wall"), Is(0.5f, 1, 0));
  // The wall is about 10 away and the fog is complete at 5, so nothing but the horizon's blue is
  // left.
  the<Sky>().fog = true;
  EXPECT_THAT(colour_of("Wall"), Is(0, 0, 1));
}

// The canvas counts from the centre of the screen, (640, 360), so the pictures stand at x 340, 640
// and 940. A radial fill of 0.3 runs clockwise from the top and ends after 108 degrees: the upper
// right is filled and the upper left is not.
TEST_F(Drawing, PicturesStandUprightAndFillsAndMasksCutThem) {
  load(R"(<object><Canvas/>
            <object at="-300 0" size="200"><Image sprite="pictures/red_over_green"/></object>
            <object size="200"><Image sprite="pictures/red_over_green" fill="0.3" fill_mode="radial"/></object>
            <object at="300 0" size="100"><Mask/><object size="200"><Image sprite="pictures/upper_box"/></object></object>
          </object>
          <object at="0.1 0.1" scale="0"><ScreenTexture texture="pictures/red_over_green" inset="0 0 50 50" colour="#FFFFFF 0.5"/></object>)");
  EXPECT_THAT(colour_at({340, 400}), Is(1, 0, 0));
  EXPECT_THAT(colour_at({340, 320}), Is(0, 1, 0));
  EXPECT_THAT(colour_at({680, 400}), Is(1, 0, 0)) << "the first quarter of the ring";
  EXPECT_THAT(colour_at({600, 400}), Is(0, 0, 0));
  EXPECT_THAT(colour_at({940, 400}), Is(0, 0, 1)) << "a snapshot";
  EXPECT_THAT(colour_at({940, 320}), Is(0, 0, 0));
  // The mask is 100 high and ends at y 410, while the picture in it would reach 460.
  EXPECT_THAT(colour_at({940, 430}), Is(0, 0, 0)) << "masked";
  // The screen texture is placed by fractions of the screen: 0.1 of each side is (128, 72), and
  // the inset makes it 50 by 50 from there. The point lies in its lower, green half.
  EXPECT_THAT(colour_at({150, 80}), Is(0, 1, 0)) << "half alpha is opaque for a screen texture";
}

// A folder's path has no blank to break at, and would otherwise shrink the whole text to fit its longest line.
TEST(Text, AWrappedLineBreaksAfterASlashOfALongPathRatherThanShrinking) {
  const TextStyle style{.size = 17, .wrap = true};
  const Rect box{0, 0, 150, 400};
  const Rect one_line = text_extent("/home", style, box);
  for (const std::string_view text : {"/home/annabelle.longname/.local/share/skarvo/settings.db",
                                      "Kept in /home/annabelle.longname/.local/share/skarvo: the disk is full."}) {
    SCOPED_TRACE(text);
    const Rect laid_out = text_extent(text, style, box);
    // The small allowance is for rounding. A width within the box could also come from shrinking,
    // so the height is checked too: unshrunk, these texts need more than three lines.
    EXPECT_LE(laid_out.width, box.width + 0.01f);
    EXPECT_GT(laid_out.height, 3 * one_line.height) << "shrunk onto fewer lines";
  }
}

TEST_F(Drawing, TextShrinksIntoItsBoxAndScreenshotsSurvivePng) {
  load(R"(<object><Canvas/><object size="200 60"><Text size="60" bold="true" text="WIDE WORDS"/></object></object>)");
  graphics.draw(ui::paint(), true);
  const Pixels pixels = decode_png(encode_png(graphics.read_pixels())).value();
  Bounds ink;
  // Gathers the bounds of the bright pixels. The text is centred, so it makes no difference here
  // that these rows count from the top.
  for (int y = 0; y < pixels.size.y; ++y) {
    for (int x = 0; x < pixels.size.x; ++x) {
      if (pixels.at(x, y).r > 128) ink.include({x, y, 0});
    }
  }
  EXPECT_THAT(ink.centre(), IsAt(640, 360, 0, 3));
  // At size 60 the words are wider than the box of 200. They must be shrunk to fit, but by no more
  // than needed, hence the lower bound as well.
  EXPECT_THAT(ink.size().x, testing::AllOf(testing::Gt(180), testing::Le(200)));
}

}  // namespace
}  // namespace game
