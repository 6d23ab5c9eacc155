#pragma once

#include <filesystem>
#include <span>

namespace synth {

inline constexpr int sample_rate = 24'000;

enum class Encoding {
  /// 16 bits a sample, exact to the last bit.
  pcm,
  /// IMA ADPCM: 4 bits a sample, a quarter of the size, with noise some 40 dB down on music.
  adpcm,
};

/// Sounds this long or longer, the music, are written as ADPCM. Short effects keep their crisp edges in PCM.
inline constexpr float shortest_adpcm_seconds = 3;

/// Mono. Samples run from -1 to 1.
void write_wav(const std::filesystem::path& path, std::span<const float> samples, Encoding encoding = Encoding::pcm);

}  // namespace synth
