/*
 * Reads a track's hint file into lists of stretches and stops, and looks values up by the bike's
 * place along the track. Each line is cut at its comment sign and parsed by its first word; a line
 * that does not fit stops the loading with a failure.
 */
#include "drive/rider/hints.hpp"

#include <fstream>
#include <sstream>

#include "drive/session.hpp"
#include "engine/scene/resources.hpp"

namespace drive {
namespace {

/// The build links to the source tree's resources, and the tests lie beside those.
std::filesystem::path hints_folder() {
  // The link has to be resolved before the parents are taken, or they would be those of the link.
  return canonical(resources::find("scenes", ".xml")->location).parent_path().parent_path() / "tests" / "hints";
}

bool read_line(std::istringstream line, Hints& hints) {
  std::string kind;
  if (!(line >> kind)) return true;
  if (kind == "stop") {
    Hints::Stop& stop = hints.stops.emplace_back();
    line >> stop.x >> stop.seconds;
  } else if (kind == "speed" || kind == "pitch") {
    Hints::Stretch& stretch = (kind == "speed" ? hints.speed_limits : hints.pitches).emplace_back();
    line >> stretch.from >> stretch.to >> stretch.value;
  } else if (kind == "no-stunt") {
    Hints::Stretch& stretch = hints.without_stunts.emplace_back();
    // The value stays 0, so callers must test whether a stretch was found, not what it holds.
    line >> stretch.from >> stretch.to;
  } else {
    return false;
  }
  // Missing and surplus fields both fail: "speed 10 20 8" passes, "speed 10 20" does not.
  return line && !(line >> kind);
}

}  // namespace

Hints Hints::of(const std::string& track) {
  Hints hints;
  std::ifstream file{hints_folder() / (track + ".txt")};
  for (std::string line; std::getline(file, line);) {
    if (!read_line(std::istringstream{line.substr(0, line.find('#'))}, hints)) {
      throw Failure{fmt::format("cannot make sense of the hint \"{}\" for {}", line, track)};
    }
  }
  // The pilot takes stops from the front, whatever order the file has.
  std::ranges::sort(hints.stops, {}, &Stop::x);
  return hints;
}

std::optional<float> value_at(const std::vector<Hints::Stretch>& stretches, float x) {
  for (const auto& [from, to, value] : stretches) {
    // The end is left out, so where 10 to 20 meets 20 to 30, 20 belongs to the second.
    if (from <= x && x < to) return value;
  }
  return {};
}

}  // namespace drive
