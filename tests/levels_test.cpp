#include <future>

#include "game/level_play/ride/level_controller.hpp"
#include "game/wiring/ride/camera_boom.hpp"
#include "support/game_test.hpp"
#include "support/programs.hpp"

namespace game {
namespace {

constexpr int worlds = 2, levels_per_world = 15;
constexpr float stunt_flight_seconds = 1.3f;

struct Level {
  int world, number;

  std::string name() const { return fmt::format("world{}_level{}", world, number); }
  /// The page screens ride world 1 against its table of targets.
  int stunts_needed() const { return world == 1 ? std::max(GameController::StuntTarget.at(number - 1), 1) : 1; }
};

std::vector<Level> all_levels() {
  std::vector<Level> levels;
  for (int world = 1; world <= worlds; ++world) {
    for (int number = 1; number <= levels_per_world; ++number) levels.push_back({world, number});
  }
  return levels;
}

/// Goes through the hub, whose level page opens on the last level that is unlocked, and rides.
Outcome ride(const Level& level, std::string_view manner) {
  return play(fmt::format(R"(set int levelsUnlocked_W{} {}
                             until scene MENU_KORVANE
                             wait 1
                             tap call Menu_Korvane.OpenWorldSelection(false)
                             wait 1
                             tap call SelectWorld_QX.OpenLevelSelection({})
                             wait 1
                             tap call LevelSelection_Korvane.OpenUpgrade
                             wait 1
                             tap call UpgradePage_Korvane.GotoLevel
                             until scene Game_Main
                             ride trace {}
                             wait 3
                             expect object Complete)",
                          level.world == 1 ? 'A' : 'B', level.number, level.world, manner));
}

/// Of the trace's lines "jump: ..., 1.45 s, ...", those that are long enough for a stunt.
int long_jumps_in(const std::string& trace) {
  int count = 0;
  for (const std::string_view line : split(trace, '\n')) {
    if (!line.starts_with("jump:")) continue;
    count += parse<float>(words(line.substr(0, line.find(" s,"))).back()).value_or(0) > stunt_flight_seconds;
  }
  return count;
}

/// The lines that tell how a ride went.
std::string summary_of(const Outcome& outcome) {
  std::string summary;
  for (const std::string_view line : split(outcome.output, '\n')) {
    if (!line.starts_with("trace:")) summary += fmt::format("{}\n", line);
  }
  return summary;
}

class EveryLevel : public GameTest, public testing::WithParamInterface<Level> {};

TEST_P(EveryLevel, IsWonWithTimeForItsStunts) {
  const Outcome outcome = ride(GetParam(), "");
  SCOPED_TRACE(summary_of(outcome));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_GE(long_jumps_in(outcome.output), GetParam().stunts_needed());

  load(fmt::format(R"(<object><Track file="tracks/world{}/level{}"/></object>)", GetParam().world, GetParam().number));
  EXPECT_GE(count_of(find_all_tagged("stunttrigger")), GetParam().stunts_needed());
}

TEST_P(EveryLevel, IsWonByARiderWhoReactsLate) {
  const Outcome outcome = ride(GetParam(), "late 0.15");
  EXPECT_EQ(outcome.status, 0) << summary_of(outcome);
}

/// What a `framing:` line tells of one stretch of the way.
struct Framed {
  float cut = 1, room = 0, hud_room = 0, bike_room = 0;
};

// Each ring and loop is wholly in view, with room to spare, while the bike is in it, and its top and bottom in the
// second before, at a wide, a narrow and the usual shape of screen. All the while it lies clear of the counters and the
// pause button, and the bike clear of every control and counter.
TEST_P(EveryLevel, ShowsEveryRingAndLoopWholeAsTheBikeGoesThrough) {
  constexpr float least_room = 0.02f;  // of the screen's height
  load(fmt::format(R"(<object><Track file="tracks/world{}/level{}"/></object>)", GetParam().world, GetParam().number));
  const size_t pieces = find_components<ShownWhole>().size();
  for (const std::string_view size : {"1280x720", "1024x768", "2560x1080"}) {
    const Outcome outcome = play("ride framing", fmt::format("--size {} --scene 'ride_level?world={}&level={}'", size,
                                                             GetParam().world, GetParam().number));
    SCOPED_TRACE(fmt::format("at {}:\n{}", size, summary_of(outcome)));
    ASSERT_EQ(outcome.status, 0);
    size_t framed = 0;
    for (const std::string_view line : split(outcome.output, '\n')) {
      if (!line.starts_with("framing:")) continue;
      ++framed;
      // Inside it, then in the second before.
      std::array<Framed, 2> seen;
      const std::string numbers{line.substr(line.find(": cut"))};
      ASSERT_EQ(
          std::sscanf(numbers.c_str(),
                      ": cut %f, room %f, HUD room %f, bike room %f; before it cut %f, room %f, HUD room %f, bike "
                      "room %f",
                      &seen[0].cut, &seen[0].room, &seen[0].hud_room, &seen[0].bike_room, &seen[1].cut, &seen[1].room,
                      &seen[1].hud_room, &seen[1].bike_room),
          8)
          << line;
      for (const Framed& stretch : seen) {
        EXPECT_EQ(stretch.cut, 0) << line;
        EXPECT_GE(std::min({stretch.room, stretch.hud_room, stretch.bike_room}), least_room) << line;
      }
    }
    EXPECT_EQ(framed, pieces);
  }
}

INSTANTIATE_TEST_SUITE_P(All, EveryLevel, testing::ValuesIn(all_levels()),
                         [](const auto& test) { return test.param.name(); });

TEST(Levels, TheThrottleAloneWinsTheFirstTwoAndFewOthers) {
  constexpr size_t most_won = 10, at_once = 3;
  const std::vector<Level> levels = all_levels();
  std::vector<std::future<Outcome>> rides;
  std::vector<std::string> won;
  for (size_t i = 0; i < levels.size(); ++i) {
    while (rides.size() < std::min(i + at_once, levels.size())) {
      rides.push_back(std::async(std::launch::async, ride, levels[rides.size()], "throttle"));
    }
    const Outcome outcome = rides[i].get();
    EXPECT_THAT(outcome.output, testing::AnyOf(HasSubstr("ride: finished"), HasSubstr("ride: crashed")))
        << levels[i].name() << " leaves the bike stuck";
    if (outcome.status == 0) won.push_back(levels[i].name());
  }
  EXPECT_THAT(won, testing::IsSupersetOf({"world1_level1", "world1_level2"}));
  EXPECT_THAT(won, testing::SizeIs(testing::Le(most_won)));
}

}  // namespace
}  // namespace game
