#pragma once

#include <vector>

#include "engine/core/random.hpp"
#include "engine/scene/element.hpp"

namespace synth {

using Samples = std::vector<float>;

/// One oscillator through a filter and an envelope, as a <voice> element describes it. Times are seconds.
struct Voice {
  enum class Wave { sine, triangle, saw, pulse, noise, crackle };
  enum class Filter { low, band, high };

  Wave wave = Wave::sine;
  float duty = 0.5f;  ///< of a pulse
  float hertz = 0;    ///< a fixed pitch, or else the note's times `ratio`
  float ratio = 1;
  float sweep = 1;  ///< the pitch starts at this multiple and settles over `sweep_time`
  float sweep_time = 0.05f;
  engine::Vec2 vibrato;  ///< hertz, and depth as a share of the pitch
  engine::Vec2 throb;    ///< hertz and depth of a loudness that jumps up and dies away, as an exhaust's does

  Filter filter = Filter::low;
  float cutoff = 0;        ///< hertz; 0 leaves it unfiltered
  float cutoff_sweep = 1;  ///< the cutoff starts at this multiple and settles over `decay`
  float resonance = 0.7f;
  float drive = 0;

  float attack = 0.002f;
  float decay = 0.3f;  ///< in which it falls most of the way to `sustain`
  float sustain = 0;
  float release = 0.02f;
  float gain = 1;

  explicit Voice(const engine::Element& element);
  /// One note, held that long and then released.
  Samples play(float note_hertz, float held, engine::Random& random) const;
};

}  // namespace synth
