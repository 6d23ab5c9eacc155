/*
 * Tests how a notice chooses among a list of places so that it covers as little as possible of the
 * page beneath. Each test loads a page and a notice from markup, shows the notice and compares its
 * screen rectangle with those of the named places. The later tests follow it over time: when it
 * moves on, how long it waits for the page to rest, how it slides, and how its height follows its
 * words.
 */
#include "game/foundation/fitting/clear_place.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

class ClearPlaceTest : public GameTest {
 protected:
  static Rect box_of(std::string_view name) { return object(name).require<Widget>().screen_rect(); }

  static std::string place_of_notice() {
    const Rect notice = box_of("Notice");
    for (const char* place : {"High", "Low", "Left"}) {
      // Only an exact match counts, so a notice caught between two places is reported as nowhere,
      // with its rectangle for the failure message.
      if (box_of(place) == notice) return place;
    }
    return fmt::format("nowhere: {} {} {} {}", notice.x, notice.y, notice.width, notice.height);
  }
};

/// A notice over a page, with three places to try: high, low and left.
std::string notice_over(std::string_view page) {
  // The page is set inside the Page object, and the notice lies on a canvas of order 90, above the
  // page and above a popup of order 50. It starts inactive, so that showing it is what makes it
  // choose a place.
  return fmt::format(R"(<object name="Page"><Canvas/>{}</object>
    <object name="Notices"><Canvas order="90"/>
      <object name="Notice" anchor="top" at="0 -60" size="400 80" active="false">
        <ClearPlace places="High, Low, Left"/>
        <Panel blocks="false"/>
        <object name="Words" stretch="both" size="-20 -20"><Text text="Level saved"/></object>
      </object>
      <object name="High" anchor="top" at="0 -60"/>
      <object name="Low" anchor="bottom" pivot="bottom" at="0 20"/>
      <object name="Left" anchor="left" pivot="left" at="20 0"/>
    </object>)",
                     page);
}

/// Under the high place, in canvas units from the top.
constexpr std::string_view pause_button =
    R"(<object name="Pause" anchor="top" at="0 -60" size="88 88"><Panel/><Button/></object>)";

TEST_F(ClearPlaceTest, ANoticeTakesTheFirstPlaceWhereItHidesNothingOfThePage) {
  struct Case {
    std::string name;
    std::string page;
    std::string place;
  };
  // A page may close the Page object early and open another one at the top level, which the
  // closing tag in notice_over then ends. In the last case every place covers something: 300 by 60
  // in High, 80 by 80 in Left and 30 by 30 in Low, so Low wins although it is neither first nor
  // free.
  const std::vector<Case> cases{
      {"an empty page", "", "High"},
      {"a button under the first place", std::string{pause_button}, "Low"},
      {"a title under the first and a picture under the second",
       R"(<object anchor="top" at="120 -40" size="300 40"><Text text="LEVEL 1"/></object>
          <object anchor="bottom" at="0 60" size="80"><Image sprite="ui/icons/star"/></object>)",
       "Left"},
      {"an old screen's texture under the first",
       R"(</object><object name="Old" at="0.5 0.9 0" scale="0"><ScreenTexture texture="ui/icons/star" inset="-40 -40 80 80"/>)",
       "Low"},
      {"a button that a popup covers",
       fmt::format(R"({}</object><object name="Popup"><Canvas order="50"/>
                      <object name="Dim" stretch="both"><Panel colour="#000000 0.5"/></object>)",
                   pause_button),
       "High"},
      {"a picture behind the whole page",
       R"(<object stretch="both"><Image sprite="ui/icons/star" fit="stretch"/></object>)", "High"},
      {"a card under the first place", R"(<object anchor="top" at="0 -60" size="300 60"><Panel/></object>)", "Low"},
      {"a button that has faded out", R"(<object anchor="top" at="0 -60" size="88 88" opacity="0"><Button/></object>)",
       "High"},
      {"something under every place: it hides the least",
       R"(<object anchor="top" at="0 -60" size="300 60"><Button/></object>
          <object anchor="bottom" at="0 60" size="30"><Image sprite="ui/icons/star"/></object>
          <object anchor="left" at="220 0" size="80"><Image sprite="ui/icons/star"/></object>)",
       "Low"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    // Each case loads anew, so no place is carried over from the case before.
    load(notice_over(one.page));
    object("Notice").show();
    EXPECT_EQ(place_of_notice(), one.place);
    // What it says moves with it.
    const Vec3 words{box_of("Words").centre(), 0};
    EXPECT_THAT(words, IsNear(Vec3{box_of("Notice").centre(), 0}, 0.01f));
  }
}

TEST_F(ClearPlaceTest, AShownNoticeMovesOnWhenSomethingComesToLieUnderIt) {
  load(notice_over(R"(<object name="Pause" anchor="top" at="0 -60" size="88 88" active="false"><Button/></object>
                      <object name="Star" anchor="left" at="220 0" size="60" active="false"><Image sprite="ui/icons/star"/></object>)"));
  object("Notice").show();
  ASSERT_EQ(place_of_notice(), "High");

  // The star lies in the left place, which the notice is not using, so nothing has to happen.
  object("Star").show();
  wait(0.6f);
  EXPECT_EQ(place_of_notice(), "High") << "it moved away from a place that hides nothing";

  object("Pause").show();
  // One frame is too soon: a thing that has just appeared might still be moving. The longer wait
  // that follows gives it time to count as resting.
  frames(1);
  EXPECT_EQ(place_of_notice(), "High") << "it moved before the screen beneath came to rest";
  wait(0.6f);
  EXPECT_EQ(place_of_notice(), "Low");

  // High is free again, but a move is made only to uncover something, so the notice does not
  // wander back.
  object("Pause").hide();
  wait(0.6f);
  EXPECT_EQ(place_of_notice(), "Low") << "it came back while where it lay hides nothing";

  object("Notice").hide();
  object("Notice").show();
  EXPECT_EQ(place_of_notice(), "High") << "shown again, it tries the places afresh";
}

// A page that comes in moves its buttons across the screen: the notice waits until they rest, and then moves at most
// once, by a slide, whether they pass its place or stop there. Even in a paused game.
TEST_F(ClearPlaceTest, ANoticeMovesOnlyOnceThePageBeneathRestsAndThenBySlidingThere) {
  struct Case {
    std::string name;
    // The first case passes under the notice and stops elsewhere, and the second stops under it.
    // Only the second may cause a move.
    Vec3 from, to;  // the button's way in, in canvas units from the middle
    std::string place;
  };
  const std::vector<Case> cases{
      {"a button that passes the notice on its way in", {0, 300, 0}, {500, -260, 0}, "High"},
      {"a button that comes to rest under the notice", {600, 300, 0}, {0, 300, 0}, "Low"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    load(notice_over(R"(<object name="Sweep" size="88 88" active="false"><Panel/><Button/></object>)"));
    // Game time stands still here, so both the waiting and the slide have to run on real time, as
    // the button's own movement does.
    game_time::set_scale(0);
    object("Notice").show();
    ASSERT_EQ(place_of_notice(), "High");
    const Rect high = box_of("High");
    // The distance between the two places is the measure for telling a slide from a jump.
    const float way = glm::distance(high.centre(), box_of("Low").centre());

    Object& sweep = object("Sweep");
    // The button is put at its goal first, because move_from brings it in from the given point to
    // where it stands.
    sweep.set_local_position(one.to);
    sweep.show();
    move_from(sweep, {.xyz = one.from, .time = 0.5f, .space = Space::local, .real_time = true});
    std::vector<Vec2> seen;
    // Stays at -1 unless the notice leaves High in the first 30 frames, while the button comes in.
    // After that it keeps the first such frame.
    int moved_early = -1;
    for (int frame = 0; frame < 90; ++frame) {
      frames(1);
      seen.push_back(box_of("Notice").centre());
      if (frame < 30 && moved_early < 0 && box_of("Notice") != high) moved_early = frame;
    }
    EXPECT_EQ(moved_early, -1) << "it moved while the page came in";
    EXPECT_EQ(place_of_notice(), one.place);
    float longest_step = 0;
    for (size_t k = 1; k < seen.size(); ++k) longest_step = std::max(longest_step, glm::distance(seen[k], seen[k - 1]));
    // A slide spreads the way over many frames, so no single frame may cover a quarter of it. A
    // jump would cover all of it at once.
    EXPECT_LT(longest_step, way / 4) << "it jumped";
    // Game time runs again before the next case loads its page.
    game_time::set_scale(1);
  }
}

// Its height follows what it says, so that no empty half of it lies over the page.
TEST_F(ClearPlaceTest, ANoticeFitsItsWords) {
  // Shows the notice with the given words and returns its height and the gap between its lower
  // edge and that of the text, both in screen pixels. The words are set while it is hidden and it
  // is hidden again at the end, so each call fits it afresh.
  const auto room_under_words = [](std::string_view words) {
    auto& text = object("Words").require<Text>();
    text.text = words;
    object("Notice").show();
    const Rect lines = to_screen(text.object(), text_extent(text.text, text, text.rect()));
    const Rect notice = box_of("Notice");
    object("Notice").hide();
    return std::pair{notice.height, lines.y - notice.y};
  };
  // The markup gives the notice a height of 200, more than either text needs, and names Words as
  // the text to fit. The top edge is the fixed one, so a change of height shows at the bottom.
  load(R"(<object><Canvas/>
      <object name="Notice" anchor="top" pivot="top" at="0 -20" size="400 200" active="false">
        <ClearPlace places="High" words="Words"/>
        <Panel blocks="false"/>
        <object name="Heading" anchor="top" at="0 -24" size="360 28"><Text text="Cannot save"/></object>
        <object name="Words" anchor="top" pivot="top" at="0 -48" size="360 140">
          <Text size="20" align="top-left" wrap="true"/>
        </object>
      </object>
      <object name="High" anchor="top" pivot="top" at="0 -20"/>
    </object>)");
  const auto [one_line, under_one] = room_under_words("Level saved");
  const auto [three_lines, under_three] = room_under_words(
      "Your progress cannot be saved in the folder that you named: the disk is full, and nothing more fits on it.");
  // Sizes in the markup are canvas units and the measured ones are pixels, hence the factor.
  EXPECT_LT(one_line, 110 * Canvas::pixels_per_unit()) << "the room for five lines was kept";
  // Two more lines of size 20 at 1.2 times that size each make 48 units, with 2 pixels allowed for
  // rounding.
  EXPECT_NEAR(three_lines - one_line, 2 * 1.2f * 20 * Canvas::pixels_per_unit(), 2) << "two lines more";
  // The margin under the last line does not depend on how many lines there are.
  EXPECT_NEAR(under_one, under_three, 0.5f);
  EXPECT_LT(under_one, 1.5f * 20 * Canvas::pixels_per_unit()) << "no empty half under the words";
}

}  // namespace
}  // namespace game
