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
      if (box_of(place) == notice) return place;
    }
    return fmt::format("nowhere: {} {} {} {}", notice.x, notice.y, notice.width, notice.height);
  }
};

/// A notice over a page, with three places to try: high, low and left.
std::string notice_over(std::string_view page) {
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

  object("Star").show();
  frames(2);
  EXPECT_EQ(place_of_notice(), "High") << "it moved away from a place that hides nothing";

  object("Pause").show();
  frames(1);
  EXPECT_EQ(place_of_notice(), "Low");

  object("Pause").hide();
  frames(2);
  EXPECT_EQ(place_of_notice(), "Low") << "it came back while where it lay hides nothing";

  object("Notice").hide();
  object("Notice").show();
  EXPECT_EQ(place_of_notice(), "High") << "shown again, it tries the places afresh";
}

}  // namespace
}  // namespace game
