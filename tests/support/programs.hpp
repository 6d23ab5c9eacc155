#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

namespace game {

struct Outcome {
  int status = 0;
  /// Standard output and standard error together.
  std::string output;

  /// The end of the output, which is where a failure shows.
  std::string tail() const { return output.substr(output.size() - std::min<size_t>(output.size(), 3000)); }
};

/// A built program's path, quoted for a shell.
std::string program(std::string_view name);
Outcome run_shell(const std::string& command);
/// Plays a script in skarvo-drive, which also sees tests/scenes. `options` are its command line.
Outcome play(std::string_view script, std::string_view options = "");
/// Plays a journey: each line "#! OPTIONS" starts the game afresh on the same stored settings in `data`, with those
/// options. It stops at the first part that fails; the outcome holds the output of every part played.
Outcome play_journey(std::string_view journey, const std::filesystem::path& data);

/// The start of a script that goes from the title to the created levels.
inline constexpr std::string_view to_created_levels = R"(until scene MENU_KORVANE
wait 2
tap call Menu_Korvane.OpenUserLevels
wait 1.5
tap call UserLevels_QX.OpenCreatedLvlPop
wait 1.5
)";

/// Goes on from the created levels into the editor, on a new level of Ann's, past the tutorial's offer.
inline constexpr std::string_view into_a_new_level = R"(tap call CreatedLevels_QX.OpenCreateNewPop
wait 1.5
tap object Field
type Ann
tap call CreateNewLevel_QX.OpenEditor
tap call CreateNewLevel_QX.Closeseethetut
until scene LevelEditor
wait 2
)";

/// Goes on from a new level in the editor: one piece is placed, the level is ridden to its end and published.
inline constexpr std::string_view place_ride_and_publish = R"(tap object InventoryObj2
wait 1
tap object SubButton
tap 900 380
wait 1
tap object Test
ride
until text Publish
wait 3
tap call LevelComplte_Korvane.Publish
until text "Your level code"
)";

}  // namespace game

/// Plays the script and fails the test, showing the output's end, unless every command worked.
#define EXPECT_PLAYS(...)                                      \
  do {                                                         \
    const ::game::Outcome outcome = ::game::play(__VA_ARGS__); \
    EXPECT_EQ(outcome.status, 0) << outcome.tail();            \
  } while (false)

/// Plays the journey and fails the test, showing the output's end, unless every part played to its end.
#define EXPECT_PLAYS_JOURNEY(...)                                      \
  do {                                                                 \
    const ::game::Outcome outcome = ::game::play_journey(__VA_ARGS__); \
    EXPECT_EQ(outcome.status, 0) << outcome.tail();                    \
  } while (false)
