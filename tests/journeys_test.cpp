#include <fstream>

#include "support/game_test.hpp"
#include "support/programs.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> journey_names() {
  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator{TESTS_FOLDER "/journeys"}) names.push_back(file.path().stem());
  std::ranges::sort(names);
  return names;
}

class Journey : public testing::TestWithParam<std::string> {};

// A line "#! OPTIONS" starts the game afresh on the same stored settings, with those options for the driver.
TEST_P(Journey, Plays) {
  struct Run {
    std::string options, script;
  };
  std::vector<Run> runs(1);
  std::ifstream file{fmt::format("{}/journeys/{}.txt", TESTS_FOLDER, GetParam())};
  ASSERT_TRUE(file);
  size_t lines = 0;
  for (std::string line; std::getline(file, line); ++lines) {
    if (line.starts_with("#!")) runs.push_back({line.substr(2), std::string(lines, '\n')});  // keeps the line numbers
    runs.back().script += line + '\n';
  }
  const ScratchFolder data;
  for (const auto& [options, script] : runs) {
    EXPECT_PLAYS(script, fmt::format("--data '{}' {}", data.path().string(), options));
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(All, Journey, testing::ValuesIn(journey_names()), [](const auto& test) { return test.param; });

}  // namespace
}  // namespace game
