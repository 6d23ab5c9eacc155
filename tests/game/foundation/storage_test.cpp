/*
 * Checks what the game keeps between runs and how it tells the player when that fails. Values go
 * through PlayerPrefManager, _DataManager, SetLanguage or FullScreenController into the settings
 * store, and the tests often read or write that store directly to pin down the stored form or to
 * plant bad data. A repeated load stands for another start of the game, with the settings still in
 * place. Damaged or absurd values must lead to an empty result or a default.
 */
#include <cerrno>

#include "engine/services/language.hpp"
#include "engine/services/settings_file.hpp"
#include "game/foundation/device/device_settings.hpp"
#include "game/foundation/storage/data_manager.hpp"
#include "game/foundation/storage/player_prefs.hpp"
#include "game/foundation/storage/progress_notice.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using Storage = GameTest;

// Needs no scene, since heading and words are made from the Trouble alone. The file name decides
// between saved progress with entries and published levels with levels, and the count decides
// between singular, plural and, for a file set aside with 0, nothing that could be read.
TEST(ProgressNotice, SaysWhatHappenedToWhichStoreInPlainWords) {
  using Kind = settings::Trouble::Kind;
  using Why = settings::Trouble::Why;
  // Only a file that was set aside has a second name, so the other kinds leave that field empty.
  const auto trouble = [](Kind kind, Why why, const std::string& file, size_t count = 0, int system_error = 0) {
    return settings::Trouble{.kind = kind,
                             .why = why,
                             .folder = "/home/ann/.local/share/skarvo",
                             .file = file,
                             .aside = kind == Kind::set_aside ? file + ".damaged" : "",
                             .count = count,
                             .system_error = system_error};
  };
  // For troubles where the obstacle is another file than the store itself. The message then names
  // that file, as with settings.db.mending.
  const auto in_the_way = [](settings::Trouble told, const std::string& name) {
    told.in_the_way = name;
    return told;
  };
  const std::vector<std::tuple<settings::Trouble, std::string, std::string>> cases{
      {trouble(Kind::not_saved, Why::read_only_folder, "settings.db"), "Cannot save",
       "Your progress cannot be saved in /home/ann/.local/share/skarvo: the folder is read-only."},
      {trouble(Kind::not_saved, Why::read_only_file, "settings.db"), "Cannot save",
       "Your progress cannot be saved in /home/ann/.local/share/skarvo: settings.db is read-only."},
      {trouble(Kind::not_saved, Why::a_folder, "settings.db"), "Cannot save",
       "Your progress cannot be saved in /home/ann/.local/share/skarvo: settings.db is a folder, not a file."},
      {trouble(Kind::set_aside, Why::none, "settings.db", 1), "Damaged file set aside",
       "Your saved progress was damaged. It is kept as settings.db.damaged in /home/ann/.local/share/skarvo; the 1 "
       "entry that could still be read was carried over."},
      {trouble(Kind::set_aside, Why::none, "shelf.db", 3), "Damaged file set aside",
       "The file of your published levels was damaged. It is kept as shelf.db.damaged in "
       "/home/ann/.local/share/skarvo; the 3 levels that could still be read were carried over."},
      {trouble(Kind::set_aside, Why::none, "settings.db"), "Damaged file set aside",
       "Your saved progress was damaged, and nothing in it could be read. It is kept as settings.db.damaged in "
       "/home/ann/.local/share/skarvo."},
      {trouble(Kind::not_mended, Why::disk_full, "settings.db", 1972), "Damaged file not mended",
       "Your saved progress in /home/ann/.local/share/skarvo is damaged and cannot be mended now: the disk is full. "
       "Play goes on with the 1972 entries read, but nothing is saved; the next start tries again."},
      {trouble(Kind::not_saved, Why::unreadable, "settings.db"), "Cannot save",
       "Your progress cannot be saved in /home/ann/.local/share/skarvo: settings.db cannot be read, so play starts "
       "from nothing."},
      {in_the_way(trouble(Kind::not_mended, Why::a_folder, "settings.db", 12), "settings.db.mending"),
       "Damaged file not mended",
       "Your saved progress in /home/ann/.local/share/skarvo is damaged and cannot be mended now: settings.db.mending "
       "is a folder, not a file. Play goes on with the 12 entries read, but nothing is saved; the next start tries "
       "again."},
      {trouble(Kind::written_again, Why::none, "shelf.db", 2), "File written again",
       "The file of your published levels in /home/ann/.local/share/skarvo was deleted or replaced while you played. "
       "The 2 levels that the game holds are saved there again."},
      {trouble(Kind::not_mended, Why::another_copy, "shelf.db", 1), "Damaged file not mended",
       "The file of your published levels in /home/ann/.local/share/skarvo is damaged and cannot be mended now: "
       "another copy of the game is using it. Play goes on with the 1 level read, but none can be published; the next "
       "start tries again."},
      {trouble(Kind::waiting, Why::none, "shelf.db"), "Waiting for another copy",
       "Another copy of the game is checking the file of your published levels in /home/ann/.local/share/skarvo. The "
       "game goes on as soon as it has finished with it."},
      {trouble(Kind::not_saved, Why::lock_not_opened, "settings.db", 0, EACCES), "Cannot save",
       "Your progress cannot be saved in /home/ann/.local/share/skarvo: settings.db.lock, which keeps two copies of "
       "the game apart, cannot be opened: permission denied."},
      {trouble(Kind::not_saved, Why::lock_not_held, "shelf.db", 0, ENOLCK), "Cannot save",
       "Your published levels cannot be saved in /home/ann/.local/share/skarvo: shelf.db.lock, which keeps two "
       "copies of the game apart, cannot be locked: no locks available."},
  };
  for (const auto& [told, heading, words] : cases) {
    EXPECT_EQ(ProgressNotice::heading_of(told), heading);
    EXPECT_EQ(ProgressNotice::words_of(told), words);
  }
}

// Two stores found damaged at one start are both told, one after the other, and then the notice goes.
TEST_F(Storage, TheProgressNoticeTellsEachTroubleInTurnAndThenGoes) {
  load(R"(<use template="ui/progress_notice"/>)");
  for (const std::string file : {"settings.db", "shelf.db"}) {
    // Both troubles are reported before a frame runs, so the notice has to queue the second
    // instead of replacing the first.
    settings::report(
        {.kind = settings::Trouble::Kind::set_aside, .folder = "/data", .file = file, .aside = file + ".damaged"});
  }
  // The text stays in its object after the notice is hidden, so it counts only while the notice is
  // active.
  const auto shown = [] {
    return object("SaveNotice").is_active() ? the<Text>("SaveNoticeWords").text : std::string{"nothing"};
  };
  frames(2);
  EXPECT_THAT(shown(), HasSubstr("kept as settings.db.damaged"));
  wait(11);
  EXPECT_THAT(shown(), HasSubstr("kept as settings.db.damaged"));
  // The first message is still up after 11 seconds and has given way after 13. The second gets a
  // similar time and is gone 13 seconds later.
  wait(2);
  EXPECT_THAT(shown(), HasSubstr("kept as shelf.db.damaged"));
  wait(13);
  EXPECT_EQ(shown(), "nothing");
}

TEST_F(Storage, IntArraysHaveAFixedTextFormAndADefaultThatIsNotStored) {
  EXPECT_THAT(PlayerPrefManager::getIntArrayVal("locks", 1, 3), ElementsAre(1, 1, 1));
  // Reading a missing key fills the result with the default but must not write it, or the key
  // would seem to have been set by the player.
  EXPECT_FALSE(settings::has("locks"));
  PlayerPrefManager::setIntArrayVal("locks", {1, 0});
  EXPECT_EQ(settings::get_string("locks"), "AQEAAAAAAAAA");
  PlayerPrefManager::setIntArrayVal("locks", {-2, 70'000, 5});
  // The exact text is compared because arrays already stored can be read back only as long as this
  // form stays the same.
  EXPECT_EQ(settings::get_string("locks"), "Af7///9wEQEABQAAAA==");
  // The length of 10 applies to the default only. A stored array comes back with its own length,
  // here three, so callers must not count on ten entries.
  EXPECT_THAT(PlayerPrefManager::getIntArrayVal("locks", 1, 10), ElementsAre(-2, 70'000, 5));
}

TEST_F(Storage, ACorruptIntArrayIsReportedAndEmpty) {
  const std::vector<std::pair<std::string, std::string>> cases{{"AQEAAAAA", "Corrupt preference file for locks"},
                                                               {"not Base64!", "Corrupt preference file for locks"},
                                                               {"", "Corrupt preference file for locks"},
                                                               {"AgEAAAA=", "locks is not an int array"}};
  for (const auto& [stored, error] : cases) {
    settings::set_string("locks", stored);
    EXPECT_THAT(PlayerPrefManager::getIntArrayVal("locks", 1, 10), IsEmpty());
    // Takes the errors out as it checks them, so that each case sees just its own one.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(error));
  }
}

TEST_F(Storage, TheFirstDataManagerStaysAndKeepsEachValuesRule) {
  load(R"(<object name="First"><_DataManager/></object>)");
  // The first manager survives this load, and the newcomer removes its whole object, not just the
  // component.
  load(R"(<object name="Second"><_DataManager/></object>)");
  EXPECT_EQ(find_object("Second"), nullptr);
  _DataManager& data = *_DataManager::Instance;
  EXPECT_EQ(data.object().name(), "First");

  data.LevelsUnlocked = 5;
  // The number of unlocked levels only rises: writing 3 after 5 leaves 5 in the store.
  data.LevelsUnlocked = 3;
  EXPECT_EQ(settings::get_int(_DataManager::_levelsUnlockedPrefKey), 5);
  settings::set_int("Timer_Booster", 2);
  // The booster is stored as a number, and 2 reads as true just as 1 would.
  EXPECT_TRUE(data.UseTimeBooster);
  EXPECT_EQ(data.SceneName.get(), "Menu");
  data.SET_BONUS_SHOWN(7);
  EXPECT_TRUE(settings::has("BONUS_7") && data.IS_BONUS_SHOWN(7) && !data.IS_BONUS_SHOWN(6));

  data.currentPlayer = {false, true, false};
  EXPECT_THAT(data.currentPlayer.get(), ElementsAre(false, true, false));
  // The number of flags is itself a stored value. A negative or huge one must give an empty list
  // rather than be used as a size.
  for (const int count : {-1, 2'000'000'000}) {
    settings::set_int("FlagCount_Owned", count);
    EXPECT_THAT(data.currentPlayer.get(), IsEmpty());
  }
}

TEST_F(Storage, TheLanguagePageIsOpenOnlyOnTheFirstRunAndSurvivesABadChoice) {
  // Sums up one start as text: the language, whether the page is open, and a digit for each tick,
  // so "English open 10" has the first tick on.
  const auto start = [&] {
    load(R"(<object name="Page"><SetLanguage Languages="English, Deutsch" Ticks="Tick[0..1]"/></object>
            <object name="Tick0"/><object name="Tick1"/>)");
    return fmt::format("{} {} {:d}{:d}", language::current, object("Page").is_active() ? "open" : "hidden",
                       object("Tick0").is_active(), object("Tick1").is_active());
  };
  EXPECT_EQ(start(), "English open 10");
  the<SetLanguage>().ChangeLanguage(1);
  EXPECT_EQ(start(), "Deutsch hidden 01");
  // There is no language 99, so English is used. The page stays hidden all the same, because a
  // choice has been stored.
  settings::set_int("SelectedLanguage", 99);
  EXPECT_EQ(start(), "English hidden 10");
}

TEST_F(Storage, FullScreenIsLeftForASecondUntilThatHasOnceBeenSeenThrough) {
  // The first round is broken off after half a second and so does not count, which is why the
  // second leaves full screen again. The second lasts the whole second, and from then on full
  // screen is left alone.
  for (const auto& [leaves, seconds] : {std::pair{true, 0.5f}, {true, 1.f}, {false, 0.f}}) {
    screen::set_fullscreen(true);
    load("<object><FullScreenController/></object>");
    EXPECT_EQ(screen::state.fullscreen, !leaves);
    wait(seconds);
    // Only the round that is cut short ends outside full screen. The second has returned to it and
    // the third never left it.
    EXPECT_EQ(screen::state.fullscreen, seconds != 0.5f);
  }
}

}  // namespace
}  // namespace game
