#pragma once

#include <vector>

#include "engine/scene/resources.hpp"

/// Where the mix goes.
namespace engine::audio {

enum class Output {
  none,
  device,    ///< silent when the machine has none
  loopback,  ///< mixed only when `take_mix` asks
};

inline constexpr int loopback_rate = 48'000;

void open(Output output);
/// Every voice must be gone by then.
void close();
/// The next stretch of the loopback's mix, in mono.
std::vector<float> take_mix(int samples);

/// The length of a WAV file. Throws `DataError`.
float seconds_in(const resources::File& file);

/// One sound on its way out, until it ends or is destroyed.
class Voice {
 public:
  explicit Voice(const resources::File& file);
  ~Voice();
  Voice(const Voice&) = delete;

  /// The first call starts it.
  void sound(float gain, float pitch, bool loop);

 private:
  unsigned source_ = 0;
  std::string path_;  ///< of its sound's samples
  bool started_ = false;
};

}  // namespace engine::audio
