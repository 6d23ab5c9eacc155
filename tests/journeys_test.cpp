/*
 * Plays every script in the journeys folder as a test of its own, named after the file and given a
 * fresh data folder.
 */
#include "support/game_test.hpp"
#include "support/programs.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> journey_names() {
  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator{TESTS_FOLDER "/journeys"}) names.push_back(file.path().stem());
  // A folder is listed in no fixed order; sorting keeps the order of the tests the same
  // everywhere.
  std::ranges::sort(names);
  return names;
}

class Journey : public testing::TestWithParam<std::string> {};

TEST_P(Journey, Plays) {
  const std::string path = fmt::format("{}/journeys/{}.txt", TESTS_FOLDER, GetParam());
  ASSERT_TRUE(fs::exists(path));
  const ScratchFolder data;
  EXPECT_PLAYS_JOURNEY(resources::File{path}.read(), data.path());
}

INSTANTIATE_TEST_SUITE_P(All, Journey, testing::ValuesIn(journey_names()), [](const auto& test) { return test.param; });

}  // namespace
}  // namespace game
