#include "synth/wav.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace synth {

void write_wav(const std::filesystem::path& path, std::span<const float> samples) {
  std::ofstream file{path, std::ios::binary};
  const auto number = [&](int64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> 8 * i));
  };
  constexpr int bytes_per_sample = 2, format_length = 16, header_length = 36, integer_samples = 1, channels = 1;
  const auto length = static_cast<int64_t>(samples.size()) * bytes_per_sample;
  file << "RIFF";
  number(header_length + length, 4);
  file << "WAVEfmt ";
  number(format_length, 4);
  number(integer_samples, 2);
  number(channels, 2);
  number(sample_rate, 4);
  number(sample_rate * bytes_per_sample, 4);
  number(bytes_per_sample, 2);
  number(8 * bytes_per_sample, 2);
  file << "data";
  number(length, 4);
  for (const float sample : samples) number(std::lround(std::clamp(sample, -1.f, 1.f) * 32767), bytes_per_sample);
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace synth
