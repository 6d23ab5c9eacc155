/*
 * Turns a voice's description into samples. For each sample `play` runs the oscillator, the throb,
 * the drive, the filter and the envelope in that order. Phase and filter state belong to one call,
 * so notes do not affect each other except through the caller's random generator.
 */
#include "synth/voice.hpp"

#include <cmath>

#include "synth/wav.hpp"

namespace synth {
namespace {

using namespace engine;

/// Rounds off the jump of a saw or a pulse, which would otherwise fold back as out-of-tune whistles.
float edge_correction(float phase, float step) {
  // Phase and step are in cycles, and only the samples within one step of the wrap are corrected.
  // At the wrap the correction reaches 1 in size, which brings both ends of the saw to 0 there.
  if (phase < step) return -std::pow(1 - phase / step, 2.f);
  return phase > 1 - step ? std::pow(1 - (1 - phase) / step, 2.f) : 0;
}

float saw(float phase, float step) { return 2 * phase - 1 - edge_correction(phase, step); }

float oscillate(const Voice& voice, float phase, float step, Random& random) {
  switch (voice.wave) {
    case Voice::Wave::sine:
      return std::sin(2 * pi * phase);
    case Voice::Wave::triangle:
      // The quarter-cycle shift makes the triangle start at 0 and rise, as the sine does.
      return 1 - 4 * std::abs(glm::fract(phase + 0.25f) - 0.5f);
    case Voice::Wave::saw:
      return saw(phase, step);
    case Voice::Wave::pulse:
      // The ramps of the two saws cancel and leave two levels, -2 * duty and 2 - 2 * duty. A duty
      // of 0.5 gives -1 and 1; 0.25 gives -0.5 and 1.5, which still averages zero.
      return saw(phase, step) - saw(glm::fract(phase + voice.duty), step);
    case Voice::Wave::noise:
      return random.between(-1, 1);
    case Voice::Wave::crackle:  // the pitch is the number of pops in a second
      return random.value() < step ? random.between(-8, 8) : 0;
  }
  return 0;
}

/// Two poles, stable while its cutoff moves.
class StateVariableFilter {
 public:
  float run(float input, Voice::Filter kind, float cutoff, float resonance) {
    // The tangent shoots up towards half the sample rate, so the cutoff is held to 0.45 of it,
    // 10,800 Hz.
    const float g = std::tan(pi * std::min(cutoff / sample_rate, 0.45f)), damping = 1 / resonance;
    const float high = (input - (damping + g) * band_ - low_) / (1 + g * (damping + g));
    const float band = g * high + band_, low = g * band + low_;
    band_ = g * high + band;
    low_ = g * band + low;
    return kind == Voice::Filter::low ? low : kind == Voice::Filter::band ? band * damping : high;
  }

 private:
  float band_ = 0, low_ = 0;
};

/// From 1 down to a twentieth over `span`.
float dying(float time, float span) { return std::exp(-3 * time / span); }

}  // namespace

Voice::Voice(const Element& element) {
  // The member's initialiser doubles as the default, so an absent attribute leaves it as it was.
  const auto read = [&]<class T>(std::string_view name, T& value) { value = element.get(name, value); };
  read("wave", wave), read("duty", duty), read("hertz", hertz), read("ratio", ratio);
  read("sweep", sweep), read("sweep_time", sweep_time), read("vibrato", vibrato), read("throb", throb);
  read("filter", filter), read("cutoff", cutoff), read("cutoff_sweep", cutoff_sweep), read("resonance", resonance);
  read("drive", drive), read("attack", attack), read("decay", decay), read("sustain", sustain);
  read("release", release), read("gain", gain);
  element.reject_unread();
}

Samples Voice::play(float note_hertz, float held, Random& random) const {
  Samples samples(static_cast<size_t>((held + release) * sample_rate));
  StateVariableFilter tone;
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) / sample_rate;
    // With a sweep of 2 the note starts an octave high and is down to 1.05 times its pitch after
    // `sweep_time`.
    const float bend =
        (1 + (sweep - 1) * dying(time, sweep_time)) * (1 + vibrato.y * std::sin(2 * pi * vibrato.x * time));
    const float step = (hertz > 0 ? hertz : note_hertz * ratio) * bend / sample_rate;
    float value = oscillate(*this, static_cast<float>(phase), step, random);
    // Adding up steps, rather than computing phase from time, keeps the wave unbroken while the
    // pitch bends.
    phase = glm::fract(phase + step);

    value *= 1 - throb.y * (1 - dying(glm::fract(time * throb.x), 1));
    if (drive > 0) value = std::tanh(value * drive);
    if (cutoff > 0) value = tone.run(value, filter, cutoff * (1 + (cutoff_sweep - 1) * dying(time, decay)), resonance);
    // Attack and decay both start at time 0. The last factor stays at 1 until `held` has passed,
    // then falls in a straight line to 0 over `release`, from whatever level the decay has
    // reached.
    const float envelope =
        clamp01(time / attack) * lerp(sustain, 1, dying(time, decay)) * clamp01(1 - (time - held) / release);
    samples[i] = value * envelope * gain;
  }
  return samples;
}

}  // namespace synth
