#pragma once

#include <filesystem>
#include <span>

namespace synth {

inline constexpr int sample_rate = 24'000;

/// Mono, 16 bits. Samples run from -1 to 1.
void write_wav(const std::filesystem::path& path, std::span<const float> samples);

}  // namespace synth
