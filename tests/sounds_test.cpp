/*
 * Renders the game's sounds from their markup recipes and checks the samples themselves, with
 * nothing played. One test looks at loudness, ends and length; the other packs the longer sounds
 * as ADPCM, loads them back through SDL and measures the difference. Both mount the test resources
 * before they list the sounds.
 */
#include <SDL2/SDL.h>

#include "engine/scene/markup.hpp"
#include "support/game_test.hpp"
#include "synth/recipe.hpp"
#include "synth/wav.hpp"

namespace game {
namespace {

TEST(Sounds, NoneClipsOrClicksAndTheMusicIsLongEnough) {
  mount_test_resources();
  const std::vector<std::string> sounds = resources::list(".wav");
  // An empty list would let the loop pass with nothing checked, so a known sound has to be in it.
  ASSERT_THAT(sounds, Contains("sounds/engine"));
  for (const std::string& path : sounds) {
    SCOPED_TRACE(path);
    const Element& recipe = *markup::load(path);
    const synth::Samples samples = synth::render(recipe);
    const auto [low, high] = std::ranges::minmax(samples);
    // The peak counts swings both ways: for samples from -0.8 to 0.5 it is 0.8.
    EXPECT_THAT(std::max(-low, high), testing::AllOf(testing::Gt(0.1f), testing::Lt(1.f)));

    // Across its ends a sound moves no further than it does just before them.
    float usual_step = 0.002f;
    for (size_t i = samples.size() - 500; i < samples.size(); ++i)
      usual_step = std::max(usual_step, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.back() - samples.front()), usual_step);
    const bool is_looped_music = path.starts_with("sounds/music") && recipe.get("loop", false);
    EXPECT_TRUE(!is_looped_music || samples.size() >= 30 * synth::sample_rate);
  }
}

/// The decibels by which the noise of packing a sound as ADPCM lies below the sound, as the game's decoder hears it.
double adpcm_signal_to_noise(const synth::Samples& samples) {
  const ScratchFolder folder;
  const std::filesystem::path path = folder.path() / "packed.wav";
  synth::write_wav(path, samples, synth::Encoding::adpcm);
  // ADPCM comes in blocks of a fixed size, so the last one may be padded. Cutting at the fact
  // chunk's count keeps the two sizes below equal.
  SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &length)) throw std::runtime_error(SDL_GetError());
  const std::span decoded{reinterpret_cast<const int16_t*>(bytes), length / sizeof(int16_t)};
  EXPECT_EQ(decoded.size(), samples.size());
  double signal = 0, noise = 0;
  for (size_t i = 0; i < std::min(decoded.size(), samples.size()); ++i) {
    // On the decoder's 16-bit scale a sample of 0.5 is 16384.
    const double exact = std::lround(samples[i] * 32767), error = decoded[i] - exact;
    signal += exact * exact;
    noise += error * error;
  }
  SDL_FreeWAV(bytes);
  // The floor of 1 keeps a perfect copy from dividing by zero.
  return 10 * std::log10(signal / std::max(noise, 1.));
}

TEST(Sounds, TheMusicKeepsItsSoundWhenPackedAsAdpcm) {
  mount_test_resources();
  for (const std::string& path : resources::list(".wav")) {
    const synth::Samples samples = synth::render(*markup::load(path));
    if (static_cast<float>(samples.size()) < synth::shortest_adpcm_seconds * synth::sample_rate) continue;
    const double decibels = adpcm_signal_to_noise(samples);
    RecordProperty(path, std::to_string(decibels));
    // 26 decibels is a signal with about 400 times the energy of the noise.
    EXPECT_GT(decibels, 26) << path;
  }
}

}  // namespace
}  // namespace game
