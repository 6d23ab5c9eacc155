/*
 * Drives the saving, opening, rebuilding and publishing of user levels through the LevelParser
 * singleton. The local flag given to saveToServer and getLevelDataAt chooses between the device's
 * own settings and the published side. Much of the input and outcome travels through shared static
 * state: prevCreated::lvledit and overwriteLevelName, LevelParser::_FileName and allnodes,
 * MainView::allobjs and the settings. The tests therefore set those before a call and read them
 * after it, with waits where a scene change or a request has to finish. A second fixture puts a
 * loopback server behind the same page to answer requests.
 */
#include "game/editor/store/level_store.hpp"

#include "engine/services/shelf.hpp"
#include "game/editor/pages/level_board.hpp"
#include "game/editor/pages/level_lists.hpp"
#include "game/editor/palette/piece_factory.hpp"
#include "game/editor/scene/main_view.hpp"
#include "game/foundation/flow/title_screen.hpp"
#include "game/garage/legacy/legacy_menu.hpp"
#include "support/game_test.hpp"
#include "support/loopback_server.hpp"

namespace game {
namespace {

constexpr std::string_view empty_level = "<levels skyno='0_1'></levels>";

class LevelStore : public GameTest {
 protected:
  using GameTest::GameTest;

  LevelParser& open_store() {
    add_scene("LEVEL_USERS");
    load(R"(<use template="pages/user_levels/store"/>)");
    return *LevelParser::mee;
  }
};

TEST_F(LevelStore, ANewCodeNeverTakesAStoredLevelsPlace) {
  LevelParser& store = open_store();
  // This copy of the dice, taken before the first save, is put back later so that the new level
  // draws the very code that is already taken.
  const Random same_dice = dice();
  store.saveToServer(true);
  const std::string first = LevelParser::_FileName;
  // Saving again without leaving the level writes over it, so the list still holds one code and
  // not two.
  store.saveToServer(true);
  EXPECT_EQ(created_levels.text(), first);

  // With lvledit cleared, the next save counts as a new level. Left set, it could pass as an
  // overwrite and the clash of codes would not be tested.
  prevCreated::lvledit = false;
  dice() = same_dice;
  store.saveToServer(true);
  EXPECT_NE(LevelParser::_FileName, first);
  // Codes are joined by an underscore, the older one first.
  EXPECT_EQ(created_levels.text(), first + "_" + LevelParser::_FileName);
}

TEST_F(LevelStore, AFailedEditLeavesNoCodeToOverwrite) {
  prevCreated::lvledit = true;
  // Nothing is stored under 123456, so the opening fails. The flag set above must fall with it, or
  // a later save would still count as an edit of a stored level.
  open_store().getLevelDataAt("123456", true);
  EXPECT_FALSE(prevCreated::lvledit);
}

TEST_F(LevelStore, ARebuildSkipsANameOutsideThePieces) {
  // One name climbs out of a folder, one carries a query, and one is merely unknown.
  for (const char* name : {"../FireExplosion", "Up1?n=1", "Nothing"}) {
    MainView::allobjs.clear();
    // Writing and reading back gives allnodes the same kind of elements that a stored level would.
    LevelParser::allnodes = level_xml::read(level_xml::write(0, 1, {{"Up1"}, {name}, {"Up2"}}))->elements;
    // The result counts the pieces left out. The sound ones on either side are still built, in
    // order, so Up2 ends at index 1.
    EXPECT_EQ(LevelParser::loadMyObjectsAfterSceneLoad(), 1) << name;
    ASSERT_EQ(MainView::allobjs.size(), 2);
    EXPECT_EQ(MainView::allobjs[1]->name(), "Up2");
  }
}

// A later version of the game may know a piece that this one does not: a save keeps it as it stood.
TEST_F(LevelStore, AFaultyPieceCostsOnlyItselfInTheEditorWhichSaysSoAndKeepsItsTextInItsPlace) {
  // Both sound pieces are spelt just as the writer spells them, so that a saved level can be
  // compared as a whole string.
  const std::string code = "123456", first = "<el name='Up1' xx='40' yy='-4' rotz='0' />",
                    second = "<el name='Ramp2' xx='80' yy='-4' rotz='0' />";
  // These fail for different reasons: a number that is not finite, too large or hexadecimal, a
  // name that is unknown or far too long, a missing rotz. The one named Later also has its own
  // spacing, quotes and attribute order, which shows that the text is kept and not written anew.
  const std::string faulty_pieces[] = {
      "<el name='Up2' xx='60' yy='nan' rotz='0' />",
      "<el name='Nothing' xx='60' yy='-4' rotz='0' />",
      "<el name='..' xx='60' yy='-4' rotz='0' />",
      "<el name='" + std::string(100'000, 'U') + "' xx='60' yy='-4' rotz='0' />",
      "<el name='Up2' xx='1e30' yy='-4' rotz='0' />",
      "<el name='Up2' xx='0x10' yy='-4' rotz='0' />",
      "<el name='Up2&amp;' xx='60' yy='-4' rotz='0' />",
      "<el name='Up2' xx='60' yy='-4' />",
      "<el  rotz=\"0\" name='Later' xx='6&gt;0' yy='-4'/>",
      // Whatever a faulty element holds is its own, and is kept with it as it stands.
      "<el name='Zzz9' xx='50' yy='0' rotz='0'><part n='1'/></el>",
      "<el name='Zzz9' xx='50' yy='0' rotz='0'>it's &apos;kept&apos;, \"quotes\" &amp; all</el>",
      "<el name='Zzz9' xx='50' yy='0' rotz='0'><el name='Up1' xx='50' yy='-4' rotz='0' /></el>",
      "<el name='Zzz9' xx='5' yy='0' rotz='0'><!-- </el> --><![CDATA[<el name='Up1'>]]><?mark ?><a b='>'/></el>",
  };
  LevelParser& store = open_store();
  // Stores the given pieces as a local level and opens it for editing. The list of played levels
  // is emptied first, so that finding the code there afterwards proves that this opening added it.
  const auto edit = [&](const std::string& pieces) {
    settings::set_string(code, "<levels skyno='2_1'>" + pieces + "</levels>");
    settings::set_string(played_levels.key, "");
    prevCreated::overwriteLevelName = code;
    prevCreated::lvledit = true;
    store.getLevelDataAt(code, true);
    wait(2);
    EXPECT_EQ(scenes::active_name(), "LevelEditor");
    EXPECT_TRUE(object("Notice").is_active());
  };
  for (const std::string& faulty : faulty_pieces) {
    SCOPED_TRACE(faulty.substr(0, 60));
    errors.clear();
    edit(faulty + first + faulty + second);
    EXPECT_EQ(the<Text>("NoticeText").text, "2 pieces of this level could not be read");
    // Positions count from 1 and include the faulty pieces: in faulty, first, faulty, second, the
    // faulty ones are 1 and 3.
    EXPECT_THAT(errors, ElementsAre("piece 1 of the level 123456 is faulty", "piece 3 of the level 123456 is faulty"));
    EXPECT_EQ(played_levels.text(), code);
    store.saveToServer(true);
    EXPECT_EQ(settings::get_string(code), "<levels skyno='2_1'>" + faulty + first + faulty + second + "</levels>");
    // Saved again after the pieces are rebuilt from that, and after the piece before one of them is taken away.
    edit(settings::get_string(code).substr(20, settings::get_string(code).size() - 29));
    // The level just opened was cut from the saved one by dropping its 20 characters of opening
    // tag and 9 of closing tag, which edit adds again.
    store.saveToServer(true);
    EXPECT_EQ(settings::get_string(code), "<levels skyno='2_1'>" + faulty + first + faulty + second + "</levels>");
    // Only sound pieces become objects, so the front one is Up1 although a faulty element stands
    // before it in the text.
    ASSERT_TRUE(MainView::allobjs.front());
    MainView::allobjs.front()->destroy();
    std::erase(MainView::allobjs, MainView::allobjs.front());
    store.saveToServer(true);
    // With Up1 gone, the two faulty texts stand side by side, still ahead of Ramp2.
    EXPECT_EQ(settings::get_string(code), "<levels skyno='2_1'>" + faulty + faulty + second + "</levels>");
  }
  edit(first + faulty_pieces[0]);
  EXPECT_EQ(the<Text>("NoticeText").text, "1 piece of this level could not be read");
}

TEST_F(LevelStore, ALevelHoldsNoMorePiecesThanTheLimit) {
  const auto level_of = [](size_t count) {
    return level_xml::write(0, 1, std::vector<level_xml::Piece>(count, {"Up1", {40, -4}}));
  };
  // One piece over the limit is put in both places a level can come from: the settings for a local
  // opening, the shelf for the other. The level of exactly the limit must open.
  const std::string too_big = level_of(level_xml::most_pieces + 1);
  settings::set_string("111111", too_big);
  ASSERT_TRUE(shelf::put("222222", too_big));
  settings::set_string("333333", level_of(level_xml::most_pieces));
  LevelParser& store = open_store();
  prevCreated::lvledit = true;
  prevCreated::overwriteLevelName = "333333";
  store.getLevelDataAt("333333", true);
  wait(2);
  ASSERT_EQ(scenes::active_name(), "LevelEditor");
  ASSERT_EQ(MainView::allobjs.size(), level_xml::most_pieces);

  // The editor is full now, so the new piece is refused with a notice and the count stays.
  the<Inventory>().creatObject("Up1");
  EXPECT_EQ(MainView::allobjs.size(), level_xml::most_pieces);
  EXPECT_EQ(the<Text>("NoticeText").text, "No room for more: a level holds at most 2000 pieces");

  // Each refusal happens while the full level is open, and that level must survive it.
  for (const auto& [code, local] : {std::pair{"111111", true}, {"222222", false}}) {
    errors.clear();
    prevCreated::lvledit = local;
    store.getLevelDataAt(code, local);
    wait(1);
    EXPECT_EQ(scenes::active_name(), "LevelEditor") << code;
    // Counts the references that still point to a living object, because the size of the list
    // alone would not show that pieces had been destroyed.
    EXPECT_EQ(std::ranges::count_if(MainView::allobjs, [](const Ref<Object>& piece) { return bool{piece}; }),
              level_xml::most_pieces);
    // The flag falls even for the local code, which was opened with it set.
    EXPECT_FALSE(prevCreated::lvledit);
    EXPECT_EQ(the<Text>("NoticeText").text, "Too big to open: a level holds at most 2000 pieces");
    EXPECT_THAT(errors,
                ElementsAre(fmt::format("the level {} has 2001 pieces, more than the 2000 that a level holds", code)));
  }
}

TEST_F(LevelStore, WithoutAServerTheDevicePlaysWhatItPublished) {
  LevelParser& store = open_store();
  // Any theme other than 0 will do here: it is the mark by which the level is recognised when it
  // comes back.
  Menu::skyboxnumber = 3;
  store.saveToServer(false);
  frames(2);
  const std::string code = LevelParser::_FileName;
  EXPECT_EQ(published_levels.text(), "_" + code);
  // Publishing does not put the level under its bare code in the settings, where local levels are
  // kept.
  EXPECT_FALSE(settings::has(code));

  // Reset, so that the 3 expected below can come only from the level that was read.
  Menu::skyboxnumber = 0;
  store.getLevelDataAt(code, false);
  wait(1);
  EXPECT_EQ(scenes::active_name(), "LEVEL_USERS");
  EXPECT_EQ(Menu::skyboxnumber, 3);
}

TEST(LevelBoard, GrowsWithTheUnlockedLevels) {
  // The pairs sit on both sides of the steps: going from 100 to 101 unlocked levels takes the
  // board from 101 to 151, while 600 and 601 both give 601.
  for (const auto& [unlocked, size] :
       {std::pair{100, 101}, {101, 151}, {151, 251}, {201, 301}, {600, 601}, {601, 601}}) {
    EXPECT_EQ(SliderControlVertical::board_size(unlocked), size);
  }
}

// The server is the first base, so it is constructed before the game and its address is ready for
// the game's options. It is also destroyed last.
class LevelServer : protected LoopbackServer, public LevelStore {
 protected:
  LevelServer() : LevelStore({.web = {.server = address(), .patience = std::chrono::milliseconds{50}}}) {}

  // A failed upload must cost nothing: the level's text stays under its code, and the key made of
  // the code and "ispublished" reads "false".
  void expect_saved_but_unpublished() {
    EXPECT_FALSE(object("ServerOverlay").is_active());
    EXPECT_EQ(settings::get_string(LevelParser::_FileName), empty_level);
    EXPECT_EQ(settings::get_string(LevelParser::_FileName + "ispublished"), "false");
  }
};

TEST_F(LevelServer, GetsTheLevelWithItsCreatorEncoded) {
  std::vector<httplib::Request> seen;
  // Every request gets this reply. Its spaces, sign and leading zero must not stop the game,
  // whereas the reply "22" in a later test clears runWithOutStop.
  answer(200, " +021 ", &seen);
  // Sent without encoding, this name would end at the ampersand and add a second uname to the
  // query.
  settings::set_string("lastusername", "Ann &uname=Lee");
  LevelParser& store = open_store();
  // Lets the request that opening the page causes finish first, so that it is seen[0] and the
  // upload is seen[1].
  wait(1);
  store.saveToServer(false);
  wait(1);
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen[1].target, "/levels/upload.php?levelname=" + LevelParser::_FileName + "&uname=Ann%26uname%3DLee");
  EXPECT_EQ(seen[1].body, empty_level);
  EXPECT_EQ(settings::get_string(LevelParser::_FileName + "ispublished"), "true");
  EXPECT_TRUE(Premenu::runWithOutStop);
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(LevelServer, ThatFailsLeavesTheLevelOnTheDevice) {
  answer(500, "");
  open_store().saveToServer(false);
  wait(1);
  expect_saved_but_unpublished();
}

TEST_F(LevelServer, ThatHangsCanBeCancelled) {
  answer(0, "");
  open_store().saveToServer(false);
  frames(2);
  // The overlay stays up while no answer comes. Escape has to end the wait and leave the same
  // state as a failed upload.
  EXPECT_TRUE(object("ServerOverlay").is_active());
  tap(Key::escape);
  frames(2);
  expect_saved_but_unpublished();
}

TEST_F(LevelServer, ThatAnswersGarbageChangesNothing) {
  answer(200, "abc");
  open_store().getLevelDataAt("123456", false);
  wait(1);
  EXPECT_FALSE(object("ServerOverlay").is_active());
  // A reply that is no level brings up the notice, and no ride starts.
  EXPECT_EQ(the<Text>("NoticeText").text, no_data_text);
  EXPECT_NE(scenes::active_name(), "LEVEL_USERS");
  EXPECT_TRUE(Premenu::runWithOutStop);
}

TEST_F(LevelServer, WithAnotherVersionHoldsTheTitleUntilThePopupIsClosed) {
  answer(200, "22");
  // Closing the popup leads to this scene, so it has to exist before the tap.
  add_scene("Menu");
  LevelParser& store = open_store();
  wait(2);
  EXPECT_FALSE(Premenu::runWithOutStop);
  tap(store.CloseBtn->screen_rect().centre());
  wait(1.1f);
  EXPECT_EQ(scenes::active_name(), "Menu");
}

}  // namespace
}  // namespace game
