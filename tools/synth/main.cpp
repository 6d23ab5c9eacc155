/*
 * Renders one recipe from a mounted resource folder to a WAV file, with the encoding chosen by
 * length.
 */
#include <fmt/core.h>

#include "engine/scene/markup.hpp"
#include "synth/recipe.hpp"
#include "synth/wav.hpp"

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: skarvo-synth RESOURCES RECIPE OUTPUT.wav\n");
    return 1;
  }
  try {
    engine::resources::mount(argv[1]);
    const engine::Asset<engine::Element> recipe = engine::markup::load(argv[2]);
    if (!recipe) throw std::runtime_error(fmt::format("there is no recipe \"{}\"", argv[2]));
    const synth::Samples samples = synth::render(*recipe);
    // The limit is 3 s times 24,000, or 72,000 samples: a sound of exactly that length is already
    // ADPCM, one of 71,999 is PCM.
    const bool is_long = static_cast<float>(samples.size()) >= synth::shortest_adpcm_seconds * synth::sample_rate;
    synth::write_wav(argv[3], samples, is_long ? synth::Encoding::adpcm : synth::Encoding::pcm);
    return 0;
  } catch (const std::exception& problem) {
    fmt::print(stderr, "skarvo-synth: {}\n", problem.what());
    return 1;
  }
}
