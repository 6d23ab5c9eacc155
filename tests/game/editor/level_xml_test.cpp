/*
 * Checks the text form of a level in both directions: what write produces, which headers read
 * accepts, and which elements read_piece turns into pieces. The last test damages a sound sample
 * at random and demands that whatever still gets through keeps to the rules for themes, element
 * texts and finite numbers.
 */
#include "game/editor/store/level_xml.hpp"

#include "support/game_test.hpp"

namespace game::level_xml {
namespace {

constexpr std::string_view sample =
    "<levels skyno='2_3'><el name='train bogi' xx='12.5' yy='1234.568' rotz='330' />"
    "<el name='Up1' xx='1E-05' yy='1.5E+07' rotz='0' /></levels>";

TEST(LevelXml, IsWrittenInItsOneForm) {
  // Numbers keep seven significant digits, so 1234.5678 becomes 1234.568. Angles are brought into
  // one turn: -30 becomes 330, and 359.99997, which would round to 360, becomes 0.
  EXPECT_EQ(write(2, 3, {{"train bogi", {12.5f, 1234.5678f}, -30}, {"Up1", {0.00001f, 15000000}, 359.99997f}}), sample);
  // Values out of range are mended on writing: theme -1 becomes 0 and length class 0 becomes 1.
  EXPECT_EQ(write(-1, 0, {}), "<levels skyno='0_1'></levels>");
}

TEST(LevelXml, AHeaderIsReadOrRefused) {
  using Header = std::optional<std::pair<int, int>>;
  // Elements nested 100,000 deep: a reader that called itself for each level could run out of
  // stack here.
  std::string nested = "<levels skyno='1_1'>";
  for (const char* tag : {"<a>", "</a>"}) {
    for (int depth = 0; depth < 100'000; ++depth) nested += tag;
  }
  // A third number is ignored, so 3_2_9 gives 3 and 2. Numbers out of range are mended, so -1_7
  // gives 0 and 1. A missing or overflowing number refuses the whole text.
  const std::vector<std::pair<std::string, Header>> cases{
      {"<levels skyno='3_2_9'/>", {{3, 2}}},
      {"<levels skyno='-1_7'/>", {{0, 1}}},
      {nested + "</levels>", {{1, 1}}},
      {"", {}},
      {"<main></main>", {}},
      {"<levels/>", {}},
      {"<levels skyno='1'/>", {}},
      {"<levels skyno='1_99999999999'/>", {}},
      {"<levels skyno='1_1'>", {}},
      {"<levels skyno='{1 + 1}_1'/>", {}},
      {"<!DOCTYPE a [<!ENTITY e '1_1'>]><levels skyno='&e;'/>", {}},
  };
  for (const auto& [text, expected] : cases) {
    const std::optional document = read(text);
    EXPECT_EQ(document ? Header({document->theme, document->length_class}) : Header{}, expected) << text.substr(0, 60);
  }
}

TEST(LevelXml, ANumberMustBeFiniteAndHaveAPoint) {
  // -3e38 still fits a float, so being finite is not enough: the size is limited too.
  for (const char* x : {"NaN", "inf", "1e99", "-3e38", "12,5", ""}) {
    EXPECT_FALSE(read_piece({"el", {{"name", "Up1"}, {"xx", x}, {"yy", "0"}, {"rotz", "0"}}})) << x;
  }
}

// Each repeat goes on with new mutations, so --gtest_repeat makes this a fuzzer.
TEST(LevelXml, WhateverIsReadOfADamagedLevelIsSound) {
  static Random random;
  const std::array<std::string, 12> splinters{"<",    ">",  "'", "&#", "<!--", "<![CDATA[",
                                              "<el ", "e9", "_", "-",  "\xff", std::string(1, '\0')};
  for (int round = 0; round < 5000; ++round) {
    std::string text{sample};
    for (int changes = random.whole(1, 5); changes > 0; --changes) {
      const std::string any_byte(1, static_cast<char>(random.whole(0, 256)));
      text.replace(random.whole(0, count_of(text)), random.whole(0, 4),
                   random.value() < 0.5f ? random.pick(splinters) : any_byte);
    }
    // A refused text becomes an empty document, which passes the checks below.
    const Document document = read(text).value_or(Document{});
    // A theme that valid_theme leaves unchanged is already in range.
    ASSERT_EQ(document.theme, valid_theme(document.theme)) << text;
    for (const Element& element : document.elements) {
      // An element's text is the element alone, whole.
      if (!element.text.empty()) {
        const std::optional<std::vector<XmlTag>> alone = read_xml_tags(element.text);
        ASSERT_TRUE(alone && alone->front().name == "el") << text;
      }
      const Piece piece = read_piece(element).value_or(Piece{});
      ASSERT_TRUE(std::isfinite(piece.position.x) && std::isfinite(piece.position.y) && std::isfinite(piece.angle))
          << text;
    }
  }
}

}  // namespace
}  // namespace game::level_xml
