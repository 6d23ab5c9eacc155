#include <map>
#include <mutex>

#include "support/game_test.hpp"
#include "support/loopback_server.hpp"
#include "support/programs.hpp"

namespace game {
namespace {

/// A level server that keeps what is uploaded to it and hands it out by its code.
class LevelShelfServer : public LoopbackServer {
 public:
  LevelShelfServer() {
    serve([this](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard lock{mutex_};
      if (request.path == "/levels/upload.php") {
        levels_[request.get_param_value("levelname")] = request.body;
        response.set_content("1", "text/plain");
      } else if (request.path == "/levels/currentversion.php") {
        response.set_content("21", "text/plain");
      } else if (const auto level = levels_.find(code_in(request.path)); level != levels_.end()) {
        response.set_content(level->second, "text/xml");
      } else {
        response.status = 404;
      }
    });
  }

  std::map<std::string, std::string> levels() {
    const std::lock_guard lock{mutex_};
    return levels_;
  }

 private:
  /// "/levels/123456.xml" holds the level 123456.
  static std::string code_in(const std::string& path) {
    constexpr std::string_view folder = "/levels/", ending = ".xml";
    if (!path.starts_with(folder) || !path.ends_with(ending)) return {};
    return path.substr(folder.size(), path.size() - folder.size() - ending.size());
  }

  std::mutex mutex_;
  std::map<std::string, std::string> levels_;
};

/// Makes a level in the editor with one piece, rides it there and publishes it. Answers what the driver printed.
Outcome make_and_publish(const std::string& options) {
  return play(fmt::format("{}{}{}get lastlevel", to_created_levels, into_a_new_level, place_ride_and_publish), options);
}

/// After a restart, fetches the level by its code and rides it to its end on the older bike.
void fetch_and_ride(const std::string& code, const std::string& options) {
  EXPECT_PLAYS(fmt::format(R"(until scene MENU_KORVANE
                              wait 2
                              tap call Menu_Korvane.OpenUserLevels
                              wait 1.5
                              tap call UserLevels_QX.OpenDownloadedLevels
                              wait 1.5
                              tap object Field
                              type {}
                              tap call DownloadLevels_QX.DownLoadLevel
                              until scene LEVEL_USERS
                              wait 0.5
                              ride
                              until object Complete)",
                           code),
               options);
}

/// The code that "lastlevel" holds, from the line "get: lastlevel = _123456".
std::string published_code(const Outcome& outcome) {
  constexpr std::string_view line = "get: lastlevel = _";
  const size_t at = outcome.output.find(line);
  return at == std::string::npos ? "" : outcome.output.substr(at + line.size(), 6);
}

TEST(UserLevels, APublishedLevelIsFetchedOnTheDeviceAndRiddenToItsEnd) {
  const ScratchFolder data;
  const std::string options = fmt::format("--data '{}'", data.path().string());
  const Outcome made = make_and_publish(options);
  ASSERT_EQ(made.status, 0) << made.tail();
  fetch_and_ride(published_code(made), options);
}

TEST(UserLevels, APublishedLevelIsFetchedFromTheServerAndRiddenToItsEnd) {
  LevelShelfServer server;
  const ScratchFolder data;
  const std::string options = fmt::format("--data '{}' --server {}", data.path().string(), server.address());
  const Outcome made = make_and_publish(options);
  ASSERT_EQ(made.status, 0) << made.tail();
  const auto levels = server.levels();
  ASSERT_EQ(levels.size(), 1U);
  const auto& [code, xml] = *levels.begin();
  EXPECT_EQ(code, published_code(made));
  EXPECT_THAT(xml, HasSubstr("<el name=")) << "the piece that was placed";
  fetch_and_ride(code, options);
}

// Held under the popup for as long as the player leaves it, the title stays quiet: what it shows sends nothing unheard.
TEST(UserLevels, ANewerVersionHoldsTheTitleWithoutAnError) {
  LoopbackServer server;
  server.answer(200, "22");
  const Outcome held = play(R"(expect no text "Another version"
                               wait 2
                               expect text "Another version"
                               wait 20
                               expect scene Title
                               expect text "Another version")",
                            "--server " + server.address());
  ASSERT_EQ(held.status, 0) << held.tail();
  const size_t shown = held.output.find("scene: Title");
  ASSERT_NE(shown, std::string::npos);
  EXPECT_THAT(held.output.substr(shown), Not(HasSubstr("error:")));
}

}  // namespace
}  // namespace game
