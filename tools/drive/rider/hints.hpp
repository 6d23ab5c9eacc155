#pragma once

#include <optional>
#include <string>
#include <vector>

namespace drive {

/// What a player learns of a track by riding it a few times. docs/driver.md describes the files.
struct Hints {
  struct Stretch {
    float from = 0, to = 0, value = 0;
  };
  struct Stop {
    float x = 0, seconds = 0;
  };

  std::vector<Stretch> speed_limits, pitches, without_stunts;
  std::vector<Stop> stops;  ///< in the order of the track

  /// From tests/hints/TRACK.txt; a track without that file has none. Throws `Failure` at a line it cannot read.
  static Hints of(const std::string& track);
};

/// The value of the first stretch that holds `x`.
std::optional<float> value_at(const std::vector<Hints::Stretch>& stretches, float x);

}  // namespace drive
