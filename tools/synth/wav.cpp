#include "synth/wav.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <vector>

namespace synth {
namespace {

int16_t to_integer(float sample) { return static_cast<int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767)); }

/// Little-endian fields of the RIFF container.
class Bytes {
 public:
  Bytes& number(int64_t value, int length) {
    for (int i = 0; i < length; ++i) bytes_.push_back(static_cast<char>(value >> 8 * i));
    return *this;
  }
  Bytes& text(std::string_view tag) {
    bytes_.append(tag);
    return *this;
  }
  Bytes& chunk(std::string_view tag, const Bytes& body) {
    text(tag).number(static_cast<int64_t>(body.bytes_.size()), 4);
    bytes_.append(body.bytes_);
    if (body.bytes_.size() % 2 != 0) bytes_.push_back(0);  // chunks start on even bytes
    return *this;
  }
  const std::string& str() const { return bytes_; }

 private:
  std::string bytes_;
};

// The IMA ADPCM tables: the quantiser's 89 step sizes, and how each 4-bit code moves along them.
constexpr std::array<int, 89> steps{
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr std::array<int, 8> step_moves{-1, -1, -1, -1, 2, 4, 6, 8};

constexpr int adpcm_block_bytes = 1024, adpcm_header_bytes = 4;
constexpr int adpcm_block_samples = 1 + 2 * (adpcm_block_bytes - adpcm_header_bytes);

/// The decoder's state, which the encoder follows exactly so that its errors never pile up.
struct AdpcmState {
  int predicted = 0;
  int step_index = 0;

  /// The code that brings the prediction nearest to `sample`.
  int nearest_code(int sample) const {
    int difference = sample - predicted, code = 0;
    if (difference < 0) code = 8, difference = -difference;
    for (int bit = 4, part = steps[step_index]; bit > 0; bit >>= 1, part >>= 1) {
      if (difference >= part) code |= bit, difference -= part;
    }
    return code;
  }
  /// Moves on as the decoder does: the step's share that each bit names, and the step up or down.
  void decode(int code) {
    const int step = steps[step_index];
    const int change = (step >> 3) + (code & 4 ? step : 0) + (code & 2 ? step >> 1 : 0) + (code & 1 ? step >> 2 : 0);
    predicted = std::clamp(predicted + (code & 8 ? -change : change), -32768, 32767);
    step_index = std::clamp(step_index + step_moves[code & 7], 0, static_cast<int>(steps.size()) - 1);
  }
};

/// The nearest code for one sample can leave the step too small or large for the next few. So every code is tried,
/// each followed by the nearest ones for the samples after, and the one with the least error over them all is kept.
int best_code(const AdpcmState& state, std::span<const int> ahead) {
  constexpr size_t samples_weighed = 3;
  ahead = ahead.first(std::min(ahead.size(), samples_weighed));
  int best = 0;
  int64_t least_error = std::numeric_limits<int64_t>::max();
  for (int code = 0; code < 16; ++code) {
    AdpcmState trial = state;
    trial.decode(code);
    int64_t error = 0;
    for (size_t i = 0; i < ahead.size(); ++i) {
      if (i > 0) trial.decode(trial.nearest_code(ahead[i]));
      error += static_cast<int64_t>(ahead[i] - trial.predicted) * (ahead[i] - trial.predicted);
    }
    if (error < least_error) least_error = error, best = code;
  }
  return best;
}

Bytes adpcm_data(std::span<const float> samples) {
  std::vector<int> integers(samples.size());
  std::ranges::transform(samples, integers.begin(), to_integer);
  // Decoders may drop a short last block, so it is filled out with its last sample; the fact chunk cuts that off.
  integers.resize((integers.size() + adpcm_block_samples - 1) / adpcm_block_samples * adpcm_block_samples,
                  integers.empty() ? 0 : integers.back());
  Bytes data;
  AdpcmState state;
  // The first step is one that reaches the first change, where the usual smallest one would lag behind it.
  if (integers.size() > 1) {
    const int change = std::abs(integers[1] - integers[0]);
    while (state.step_index + 1 < static_cast<int>(steps.size()) && 2 * steps[state.step_index] < change)
      ++state.step_index;
  }
  for (auto block = integers.begin(); block != integers.end(); block += adpcm_block_samples) {
    // The header holds the first sample exactly and the step carried over from the block before.
    state.predicted = block[0];
    data.number(state.predicted, 2).number(state.step_index, 1).number(0, 1);
    // Two codes a byte, the earlier in the low half.
    const std::span<const int> codes{block + 1, block + adpcm_block_samples};
    for (size_t i = 0; i < codes.size(); i += 2) {
      std::array<int, 2> pair{};
      for (int& code : pair) {
        code = best_code(state, codes.subspan(i + (&code - pair.data())));
        state.decode(code);
      }
      data.number(pair[0] | pair[1] << 4, 1);
    }
  }
  return data;
}

}  // namespace

void write_wav(const std::filesystem::path& path, std::span<const float> samples, Encoding encoding) {
  constexpr int channels = 1, pcm_format = 1, adpcm_format = 0x11;
  Bytes format, data, wave;
  if (encoding == Encoding::pcm) {
    constexpr int bytes_per_sample = 2;
    format.number(pcm_format, 2).number(channels, 2).number(sample_rate, 4);
    format.number(sample_rate * bytes_per_sample, 4).number(bytes_per_sample, 2).number(8 * bytes_per_sample, 2);
    for (const float sample : samples) data.number(to_integer(sample), bytes_per_sample);
    wave.text("WAVE").chunk("fmt ", format);
  } else {
    constexpr int bits_per_sample = 4, extra_bytes = 2;
    format.number(adpcm_format, 2).number(channels, 2).number(sample_rate, 4);
    format.number(sample_rate * adpcm_block_bytes / adpcm_block_samples, 4).number(adpcm_block_bytes, 2);
    format.number(bits_per_sample, 2).number(extra_bytes, 2).number(adpcm_block_samples, 2);
    data = adpcm_data(samples);
    // Compressed files say how many samples they hold, as the last block may end short.
    wave.text("WAVE").chunk("fmt ", format).chunk("fact", Bytes{}.number(static_cast<int64_t>(samples.size()), 4));
  }
  wave.chunk("data", data);
  std::ofstream file{path, std::ios::binary};
  file << Bytes{}.chunk("RIFF", wave).str();
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace synth
