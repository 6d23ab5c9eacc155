#pragma once

#include <cstdint>
#include <random>

#include "engine/core/lists.hpp"

namespace engine {

/// Gives the same numbers for the same seed with every standard library.
class Random {
 public:
  explicit Random(uint32_t seed = 1) : bits_(scramble(seed)) {}

  /// In 0..1, without 1.
  float value() { return static_cast<float>(bits_() >> 7) / (1 << 24); }
  float between(float low, float high) { return low + (high - low) * value(); }
  /// From `low` up to, but not including, `end`.
  int whole(int low, int end) { return end > low ? low + static_cast<int>(bits_() % unsigned(end - low)) : low; }
  template <class List>
  typename List::value_type pick(const List& list) {
    return entry(list, whole(0, count_of(list)));
  }

 private:
  /// Neighbouring seeds would otherwise begin with nearly the same number.
  static uint32_t scramble(uint32_t seed) {
    for (int round = 0; round < 2; ++round) seed = (seed ^ (seed >> 16)) * 0x45d9f3bU + 1;
    return seed ^ (seed >> 16);
  }

  std::minstd_rand bits_;
};

/// The game's own dice. Effects and scenery use generators of their own, so that they cannot change a run.
inline Random& dice() {
  static Random random;
  return random;
}

}  // namespace engine
