/*
 * Tests the older menus: the pages of user levels with their tabs and code field, the tiles made
 * from stored lists, and the chapter page with its locks and sliding strip. Pages change by
 * sliding, and the tests wait for that, both before a tap that has to land and before reading a
 * position. Several controls ignore presses for a time or while their page is away, so the tests
 * look at what does not happen as well as at what does. The chapter tests go frame by frame, since
 * the strip's speed changes with each one.
 */
#include "game/editor/legacy/user_level_screens.hpp"
#include "game/editor/pages/level_lists.hpp"
#include "game/menus/legacy/chapter_page.hpp"
#include "game/menus/legacy/page_animator.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

class LegacyMenuPages : public GameTest {
 protected:
  // The main page must have come in before it is sent away again, hence the first wait. The second
  // lets both slides end, so that later taps land on the user-levels page.
  void open_user_levels() {
    enter("legacy_aside/user_levels");
    // The menu opens on its main page, as the user-levels button leaves it.
    wait(0.7f);
    Menu_Morv::userlvlUp();
    Menu_Morv::MenuDown();
    wait(1);
  }
  int lines_with(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(
        debug_lines, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
  }
  /// The names of the textures below that object that show on the screen.
  static std::vector<std::string> on_screen_below(std::string_view name) {
    std::vector<std::string> seen;
    for (const ScreenTexture* texture : object(name).all_below<ScreenTexture>()) {
      if (!texture->screen_rect().overlap(screen::rect()).empty()) seen.push_back(texture->object().name());
    }
    return seen;
  }
};

TEST_F(LegacyMenuPages, TabsWaitTwoSecondsAfterAnyPressOnThePage) {
  open_user_levels();
  // This press hits no tab but still starts the two seconds in which the tabs are held back.
  tap(Vec2{640, 300});
  tap_texture("downTab4");
  EXPECT_EQ(lines_with("creatNext Buttons"), 0);
  wait(2.1f);
  tap_texture("downTab4");
  EXPECT_THAT(debug_lines, Contains("creatNext Buttons in 4"));
  // The tab that was just accepted starts the delay again, so this tap adds no line.
  tap_texture("downTab1");
  EXPECT_EQ(lines_with("creatNext Buttons"), 1) << "held back again";
  wait(2.1f);
  tap_texture("downTab1");
  // This matches a whole line, so the first tab writes the text without a number, unlike "in 4"
  // above.
  EXPECT_THAT(debug_lines, Contains("creatNext Buttons"));
}

TEST_F(LegacyMenuPages, TheArrowsBringInTheOtherGroupOfTabs) {
  open_user_levels();
  tap_texture("nextDownTabs");
  wait(1);
  EXPECT_NEAR(object("Group1").position().x, -1, 1e-3f);
  EXPECT_NEAR(object("Group2").position().x, 0.1282493f, 1e-3f);
  EXPECT_NEAR(object("Group2").opacity(), 1, 1e-3f);
  // The arrow press holds the tabs back too. With the second already waited this makes three,
  // enough for the tap on tab 9.
  wait(2);
  tap_texture("downTab9");
  EXPECT_THAT(debug_lines, Contains("creatNext Buttons in 9"));
  // The arrows are not held back: this one works straight after a tab was pressed.
  tap_texture("prevDownTabs");
  wait(1);
  EXPECT_NEAR(object("Group1").position().x, 0.1282493f, 1e-3f);
  EXPECT_NEAR(object("Group2").position().x, 1.19058f, 1e-3f);
}

TEST_F(LegacyMenuPages, DownloadOpensItsPageAndBackReturns) {
  open_user_levels();
  tap_texture("Download");
  EXPECT_TRUE(Menu_Morv::downloadlvlactive);
  EXPECT_FALSE(Menu_Morv::InUserlvlActive);
  // The screen width is divided by this value to place the code field: 1280 / 2.9 is about 441.
  // With -1.6 it becomes -800, which puts the field off to the left.
  EXPECT_FLOAT_EQ(Downloadlvlbtn::lvlnametext, 2.9f);
  wait(1.5f);
  EXPECT_NEAR(object("UserlvlPage").position().x, -2.2f, 1e-3f);
  EXPECT_NEAR(object("DownloadlvPage").position().y, 0, 1e-3f);
  // The tap follows the button to where its page has gone, left of the screen. After the way back
  // the same tap closes the page.
  tap_texture("uselvlpopupclose");
  EXPECT_FALSE(Menu_Morv::InMenuActive) << "the user-levels page is away, and takes no press";

  tap_texture("Downloadlvlback");
  EXPECT_FALSE(Menu_Morv::downloadlvlactive);
  EXPECT_TRUE(Menu_Morv::InUserlvlActive);
  EXPECT_FLOAT_EQ(Downloadlvlbtn::lvlnametext, -1.6f);
  wait(1.5f);
  EXPECT_NEAR(object("UserlvlPage").position().x, 0, 1e-3f);
  tap_texture("uselvlpopupclose");
  EXPECT_TRUE(Menu_Morv::InMenuActive);
}

TEST_F(LegacyMenuPages, TheCodeFieldKeepsCapitalsDigitsAndSpacesOnly) {
  // The small letters, the exclamation mark and the dash are dropped, while the space stays.
  EXPECT_EQ(Downloadlvlbtn::kept_letters("ab1C! 2-Z"), "1C 2Z");
  open_user_levels();
  EXPECT_EQ(the<Downloadlvlbtn>().LevelNametext, "");
  tap_texture("Download");
  wait(1.5f);
  const auto field = [] { return gui::items().front(); };
  EXPECT_EQ(field().text, "TAP, THEN TYPE") << "a hint shows where to type";
  EXPECT_LT(field().colour.a, 1);
  const float width = 1280, height = 720;
  // The point lies just inside the field, about 461 across. Fields are placed from the top but
  // presses count from the bottom, so the height is turned over: 720 - 171 - 10 is about 539.
  tap(Vec2{width / 2.9f + 20, height - height / 4.2f - 10});
  EXPECT_EQ(field().text, "|") << "a caret shows that it takes typing";
  input::feed::text("ab1C!23");
  frames(2);
  EXPECT_EQ(the<Downloadlvlbtn>().LevelNametext, "1C23") << "seven letters are taken, and the wrong ones dropped";
  input::feed::text("45678");
  frames(2);
  // The limit is seven letters. "1C23" has room for three more, so 4, 5 and 6 go in and 7 and 8
  // are lost.
  EXPECT_EQ(the<Downloadlvlbtn>().LevelNametext, "1C23456");
  EXPECT_EQ(field().text, "1C23456|");
  EXPECT_FALSE(field().boxed) << "drawn on its own slot";
}

TEST_F(LegacyMenuPages, PagesThatAreAwayLieOffEveryScreen) {
  for (const Size size : {Size{1024, 768}, Size{1280, 720}, Size{1680, 720}}) {
    // The size is changed before the scene is entered anew, so the pages are placed for that
    // shape.
    screen::state.size = size;
    open_user_levels();
    for (const std::string_view page : {"DownloadlvPage", "CreatePage1", "MenuPage", "Group2"})
      EXPECT_THAT(on_screen_below(page), IsEmpty()) << page << " at " << size.x << "x" << size.y;
    tap_texture("create");
    wait(1.5f);
    EXPECT_THAT(on_screen_below("UserlvlPage"), IsEmpty()) << size.x << "x" << size.y;
    EXPECT_THAT(on_screen_below("CreatePage1"), Not(IsEmpty()));
  }
}

TEST_F(LegacyMenuPages, TheOlderTilesNumberEachCodeByItsPlaceInTheList) {
  load(R"(<object name="Holder"/><object name="Holder2"/>
          <object><createlevelsscroll createbuttonsholder="Holder"/><downloadlevelsscroll downloadbuttonsholder="Holder2"/></object>)");
  // The underscores divide this into three codes. The short one in the middle gets no tile but
  // still uses up its number, so the last becomes tile3.
  settings::set_string("createulevels", "123456_12_654321");
  createlevelsscroll::mee->setCreatedItems();
  downloadlevelsscroll::mee->setDownloadedItems();
  frames(1);
  std::vector<std::string> made;
  for (const Object& tile : object("Holder").children())
    made.push_back(tile.name() + " " + tile.get<prevCreated>()->levelName);
  EXPECT_THAT(made, ElementsAre("tile1 123456", "tile3 654321"));
  ASSERT_EQ(object("Holder2").child_count(), 1) << "an absent list is one empty code";
  EXPECT_EQ(object("Holder2").child(0)->get<prevDonloaded>()->levelName, "");
  // The gap is kept on the screen as well: tile3 stands two steps along, at 2 / 5.3 + 0.01, or
  // about 0.387.
  EXPECT_NEAR(object("tile3").position().x, 2 / 5.3f + 0.01f, 1e-4f);
}

class ChapterPage : public GameTest {
 protected:
  // Without a number the stored count is left alone, so the page shows what it makes of an empty
  // store.
  void open(std::optional<int> open_chapters = {}) {
    if (open_chapters) settings::set_int("archerylocks", *open_chapters);
    enter("legacy_aside/chapters");
    frames(1);
  }
  // The search starts at 2 because the first chapter is open from the start.
  static std::vector<int> locked_shown() {
    std::vector<int> shown;
    for (int k = 2; k <= Chapterselection::chapters; ++k) {
      if (object(fmt::format("lock{}", k)).is_active()) shown.push_back(k);
    }
    return shown;
  }
  static float strip_x() { return object("Strip").position().x; }
};

TEST_F(ChapterPage, TheStoredCountOpensTheFirstChapters) {
  open();
  EXPECT_EQ(locked_shown().size(), 15U) << "only the first is open";
  open(5);
  EXPECT_EQ(locked_shown().front(), 6);
  // With 5 of the 16 chapters open, the locks from 6 to 16 remain, which makes 11.
  EXPECT_EQ(locked_shown().size(), 11U);
  // 17 is one more than there are chapters and 0 is less than one. Neither is taken, and the page
  // keeps the five opened before.
  for (const int kept : {17, 0}) {
    open(kept);
    EXPECT_EQ(locked_shown().front(), 6) << kept << " changes nothing";
  }
  open(16);
  EXPECT_THAT(locked_shown(), IsEmpty());
}

TEST_F(ChapterPage, LocksSitOnTheirOwnChapters) {
  open(1);
  for (const int k : {2, 9, 16}) {
    const Rect icon = the<ScreenTexture>(fmt::format("icon{}", k)).screen_rect();
    const Rect lock = the<ScreenTexture>(fmt::format("lock{}", k)).screen_rect();
    const Rect both = icon.overlap(lock);
    // The overlap has the same area as the lock itself, so the lock lies wholly on its icon. One
    // square pixel is allowed for rounding.
    EXPECT_NEAR(both.width * both.height, lock.width * lock.height, 1) << k;
  }
}

TEST_F(ChapterPage, TheStripCoastsAndStopsAtItsEnds) {
  open();
  input::feed::press(0, {900, 360});
  frames(1);
  input::feed::move(0, {700, 360});
  input::feed::release(0);
  frames(1);
  const float moved = strip_x();
  // The strip starts at -0.013, and 200 pixels to the left move it by 0.2.
  EXPECT_NEAR(moved, -0.013f - 0.2f, 1e-4f);
  frames(1);
  // The next steps are 0.18 and then 0.162, so the release leaves the strip moving on its own.
  EXPECT_NEAR(strip_x(), moved - 0.2f * 0.9f, 1e-4f) << "coasting, a tenth slower each frame";
  frames(1);
  EXPECT_NEAR(strip_x(), moved - 0.2f * (0.9f + 0.81f), 1e-4f);
  // Four long flings add up to more than the whole range, so the strip must end on its left limit.
  for (int fling = 0; fling < 4; ++fling) {
    input::feed::press(0, {1200, 360});
    frames(1);
    input::feed::move(0, {100, 360});
    frames(2);
    input::feed::release(0);
    frames(1);
  }
  wait(1);
  EXPECT_FLOAT_EQ(strip_x(), -2.38f);

  // Puts the strip past its right limit without any press. One frame is enough to bring it back to
  // -0.013.
  object("Strip").set_position({0.5f, 0, 0});
  frames(1);
  EXPECT_FLOAT_EQ(strip_x(), -0.013f) << "pulled back within its range";
}

TEST_F(ChapterPage, APressLowDownIsATapButNoDrag) {
  open();
  Chapterselection& page = the<Chapterselection>();
  const Rect icon = the<ScreenTexture>("icon1").screen_rect();
  const Vec2 low{icon.centre().x, 0.1f * 720};
  // The icon is moved down to the point that is pressed, so the press hits something. What differs
  // from a normal press is its height alone.
  object("icon1").set_position({object("icon1").position().x, 0.05f, 0.1f});
  input::feed::press(0, low);
  frames(1);
  // The press is noted as a click on the icon, but the drag does not begin. Releasing clears both
  // the click and the name.
  EXPECT_FALSE(page.mousedown);
  EXPECT_TRUE(page.directclick);
  EXPECT_EQ(page.clickedon, "icon1");
  input::feed::release(0);
  frames(1);
  EXPECT_FALSE(page.directclick);
  EXPECT_EQ(page.clickedon, "none");

  // Six pixels in a frame make a press a drag; five do not.
  for (const float step : {5.f, 6.f}) {
    const Vec2 at = the<ScreenTexture>("icon2").screen_rect().centre();
    input::feed::press(0, at);
    frames(1);
    input::feed::move(0, at + Vec2{step, 0});
    frames(1);
    // After five pixels the press still counts as a click, and after six it does not.
    EXPECT_EQ(page.directclick, step == 5) << step;
    input::feed::release(0);
    frames(1);
  }
}

}  // namespace
}  // namespace game
