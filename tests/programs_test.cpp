/*
 * Runs the built programs through the shell or the script driver and judges them by exit status
 * and printed text. The game is started with bad arguments, in a virtual window on a damaged
 * settings file, and from an installed copy. The link's layout check gets made-up program headers,
 * and the driver gets scripts that must repeat exactly, fail on the right line or answer in fixed
 * forms.
 */
#include "support/programs.hpp"

#include <fstream>
#include <regex>

#include "support/game_test.hpp"

namespace game {
namespace {

TEST(Game, TroubleAtTheStartIsOneLineAndAFailure) {
  const ScratchFolder folder;
  // With the display variables gone, a Wayland client would still look for its default socket in
  // XDG_RUNTIME_DIR, so that is pointed at a folder that should have none.
  const std::string game = program("skarvo"),
                    no_display = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/ ";
  const std::vector<std::pair<std::string, std::string>> troubles{
      {game + " --turbo", "--turbo"},
      {game + " --size big", "no size"},
      {no_display + game, "cannot open a display"},
      {fmt::format("cd '{}' && mkdir bin && cp {} bin && bin/skarvo", folder.path().string(), game),
       "resources are missing"}};
  for (const auto& [command, complaint] : troubles) {
    const Outcome outcome = run_shell(command);
    EXPECT_EQ(outcome.status, 1) << command;
    // ElementsAre with one matcher also demands that there is just one line, so follow-up errors
    // fail the test.
    EXPECT_THAT(split(trimmed(outcome.output), '\n'), ElementsAre(HasSubstr(complaint)));
  }
}

/// Starts the game in a real window with its progress in `folder`, and stops it once the hub plays its music.
Outcome run_until_the_hub(const std::filesystem::path& folder, const std::string& game) {
  // The loop also ends when the game dies early, as kill -0 then fails. The last wait passes on
  // the game's own status, so 0 means that it left cleanly on SIGTERM. The command goes into the
  // script as it is, so a path with spaces must arrive quoted.
  std::ofstream{folder / "run"} << fmt::format(R"(
      {} --data . --size 640x360 --verbose > log 2>&1 &
      until grep -q musicStats log || ! kill -0 $!; do sleep 0.1; done  # the hub's sound player
      kill -TERM $!
      wait $!)",
                                               game);
  // The status is saved before the log is printed, since cat would replace it. The null driver
  // lets sound start without a device, and the timeout ends a game that hangs.
  return run_shell(
      fmt::format("cd '{}' && ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 timeout 200 xvfb-run -a sh run; s=$?; "
                  "cat log; exit $s",
                  folder.string()));
}

TEST(Game, RunsInARealWindowFromAnyFolderOnDamagedSettings) {
  const ScratchFolder data;
  // The log must name the damaged copy and still get as far as the hub's music.
  std::ofstream{data.path() / "settings.db"} << "garbage";
  const Outcome outcome = run_until_the_hub(data.path(), program("skarvo"));
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_THAT(outcome.output, testing::AllOf(HasSubstr("settings.db.damaged"), HasSubstr("musicStats")));
}

TEST(Game, InstallsToAnyPrefixWithADesktopEntryAndStartsFromThere) {
  const ScratchFolder scratch;
  // The space in the prefix tries the quoting of the paths below, down to the Exec line of the
  // desktop entry. The build folder is taken as two levels above the running test program, as with
  // build/tests/program.
  const std::filesystem::path prefix = scratch.path() / "a prefix",
                              build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  const Outcome installed =
      run_shell(fmt::format("cmake --install '{}' --prefix '{}'", build.string(), prefix.string()));
  ASSERT_EQ(installed.status, 0) << installed.output;

  for (const char* icon : {"scalable/apps/skarvo.svg", "48x48/apps/skarvo.png", "256x256/apps/skarvo.png"})
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix / "share/icons/hicolor" / icon)) << icon;
  const std::filesystem::path entry = prefix / "share/applications/skarvo.desktop";
  const Outcome validated = run_shell(fmt::format("desktop-file-validate '{}'", entry.string()));
  EXPECT_EQ(validated.status, 0);
  // The validator can print warnings and still exit with 0, so its output has to be empty too.
  EXPECT_EQ(validated.output, "");
  EXPECT_THAT(run_shell(fmt::format("cat '{}'", entry.string())).output,
              HasSubstr(fmt::format("\nExec=\"{}\"\n", (prefix / "bin/skarvo").string())));

  const Outcome outcome = run_until_the_hub(scratch.path(), fmt::format("'{}'", (prefix / "bin/skarvo").string()));
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_THAT(outcome.output, HasSubstr("musicStats"));
}

/// Program headers as `readelf -lW` prints them: LOAD rows of (address, memory size, flags), then a GNU_RELRO row.
std::string program_headers(const std::vector<std::tuple<uint64_t, uint64_t, std::string>>& loads,
                            std::optional<std::pair<uint64_t, uint64_t>> relro) {
  std::string headers = "Program Headers:\n  Type Offset VirtAddr PhysAddr FileSiz MemSiz Flg Align\n";
  // Offsets are zero and file size equals memory size throughout, so only type, address, memory
  // size and flags tell the cases apart.
  const auto row = [&](std::string_view type, uint64_t address, uint64_t size, std::string_view flags) {
    headers += fmt::format("  {:<14} 0x000000 0x{:016x} 0x{:016x} 0x{:06x} 0x{:06x} {:<3} 0x1000\n", type, address,
                           address, size, size, flags);
  };
  for (const auto& [address, size, flags] : loads) row("LOAD", address, size, flags);
  if (relro) row("GNU_RELRO", relro->first, relro->second, "R");
  return headers;
}

TEST(Programs, TheLinkRefusesALayoutThatLoadsOnlyInSomeFolders) {
  const ScratchFolder folder;
  const std::filesystem::path check = std::filesystem::path{TESTS_FOLDER} / "../cmake/check_load_layout.cmake";
  struct Case {
    const char* layout;
    std::vector<std::tuple<uint64_t, uint64_t, std::string>> loads;
    std::optional<std::pair<uint64_t, uint64_t>> relro;
    const char* refusal;  // empty when it loads anywhere
  };
  // In the first case 0x6398bc lies 4 bytes below the writable segment at 0x6398c0. In the third
  // that segment ends at 0x643370 + 0x356b8 = 0x678a28, so its last page ends at 0x679000, while
  // the protected part runs on to 0x69f370 and the next segment starts only at 0x6a0000. In the
  // fourth the protected part ends at 0x643370 + 0x35c90 = 0x679000, exactly that page end, and is
  // accepted.
  const std::vector<Case> cases{
      // The game as it was linked, and the same with its writable segment on a page boundary, where it failed.
      {"the protected part starts 4 bytes early",
       {{0, 0x20e398, "R"}, {0x20f3a0, 0x42951c, "R E"}, {0x6398c0, 0x35740, "RW"}, {0x66f9a8, 0xb640, "RW"}},
       {{0x6398bc, 0x35744}},
       "outside every writable loaded segment"},
      {"and the page before it is not mapped",
       {{0, 0x20e398, "R"}, {0x20f3a0, 0x42951c, "R E"}, {0x63a000, 0x35740, "RW"}, {0x6709a8, 0xb640, "RW"}},
       {{0x639ffc, 0x35744}},
       "outside every writable loaded segment"},
      {"the protected part runs past the mapped pages",
       {{0, 0x20e398, "R"}, {0x20f3a0, 0x42951c, "R E"}, {0x643370, 0x356b8, "RW"}, {0x6a0000, 0xb028, "RW"}},
       {{0x643370, 0x5c000}},
       "which no loaded segment maps"},
      {"the protected part starts with the writable segment and ends on its last page",
       {{0, 0x217e6c, "R"}, {0x218e70, 0x429500, "R E"}, {0x643370, 0x356b8, "RW"}, {0x679a40, 0xb028, "RW"}},
       {{0x643370, 0x35c90}},
       ""},
      {"nothing is protected", {{0, 0x217e6c, "R E"}, {0x218e70, 0x4000, "RW"}}, std::nullopt, ""},
  };
  for (const Case& each : cases) {
    const std::filesystem::path headers = folder.path() / "headers";
    std::ofstream{headers} << program_headers(each.loads, each.relro);
    const Outcome outcome = run_shell(fmt::format("cmake -DHEADERS='{}' -P '{}'", headers.string(), check.string()));
    // CMake wraps its message over indented lines.
    const std::string said = std::regex_replace(outcome.output, std::regex{R"(\s+)"}, " ");
    if (*each.refusal) {
      EXPECT_NE(outcome.status, 0) << each.layout;
      EXPECT_THAT(said, HasSubstr(each.refusal)) << each.layout;
    } else {
      EXPECT_EQ(outcome.status, 0) << each.layout << ": " << said;
    }
  }
}

TEST(Driver, TheSameScriptGivesTheSameOutput) {
  // The monkey acts by chance, so equal output needs the seed to govern its every move; texts and
  // controls then compare the screens where the two runs end.
  const std::string script = "until scene MENU_KORVANE\nmonkey 3000\ntexts\ncontrols\n";
  const Outcome first = play(script, "--seed 5");
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(play(script, "--seed 5").output, first.output);
}

TEST(Driver, ACommandThatCannotBeDoneFailsWithItsLine) {
  const std::vector<std::pair<std::string, std::string>> failures{{"tap object Hidden", "nothing visible"},
                                                                  {"tap object Away", "off screen"},
                                                                  {"tap text Covered", "covered by"},
                                                                  {"tap object Greyed", "not interactable"},
                                                                  {"until text Never", "did not happen"},
                                                                  {"expect stored coins = 4", "not so"},
                                                                  {"key Elbow", "no key"},
                                                                  {"wait soon", "soon"},
                                                                  {"dance", "no command"},
                                                                  {"monkey 5000", "no way on"}};
  for (const auto& [command, complaint] : failures) {
    const Outcome outcome = play("set int coins 3 # before the start\n\n" + command, "--scene driver_targets");
    EXPECT_EQ(outcome.status, 1) << command;
    EXPECT_THAT(outcome.output, testing::AllOf(HasSubstr("error: line 3"), HasSubstr(complaint)));
  }
}

TEST(Driver, AnswersInItsFixedForms) {
  // The doubled space in the name must survive storing and reading. A missing setting is reported
  // and does not stop the script, as the later commands still have to answer.
  const Outcome outcome = play(R"(set string name "two  words"
                                  get name
                                  get other
                                  tap call Text.set_text(Tapped)
                                  key "Right Ctrl"
                                  texts
                                  controls)",
                               "--scene driver_targets --size 1600x720");
  for (const char* line : {"get: name = two  words\n", "get: other missing\n", "scene: driver_targets\n",
                           "text: Tapped\n", "text: Key\n", "control: 10 20 100 50 Free Text.set_text(Tapped)\n"}) {
    EXPECT_THAT(outcome.output, HasSubstr(line));
  }
}

}  // namespace
}  // namespace game
