/*
 * Renders a recipe by adding every note into one buffer whose length is fixed at the start, then
 * levelling the whole. Children are handled in document order, so an instrument must stand before
 * the lines that play it. All notes draw on one random generator, so reordering lines also changes
 * their noise.
 */
#include "synth/recipe.hpp"

#include <cmath>
#include <map>
#include <numeric>

#include "synth/wav.hpp"

namespace synth {
namespace {

using namespace engine;

constexpr float highest_peak = 0.95f;
constexpr float closing_fade = 0.02f;

size_t samples_in(float seconds) { return static_cast<size_t>(std::lround(seconds * sample_rate)); }

/// "A4", "F#2" or "Bb3"; "x" and "o" are a loud and a soft drum hit.
float hertz_of(std::string_view note, float transpose, const Element& where) {
  if (note == "x" || note == "o") return 440;
  // The letter's place in the string is its semitone above C, the dots standing for the black
  // keys: C is 0, E 4, F 5, A 9.
  const size_t letter = std::string_view{"C.D.EF.G.A.B"}.find(note.front());
  const int accidental = note.size() < 3 ? 0 : note[1] == '#' ? 1 : -1;
  const auto octave = parse<int>(note.substr(accidental == 0 ? 1 : 2));
  if (letter == std::string_view::npos || !octave) where.fail("\"" + std::string{note} + "\" is no note");
  // 57 is the number of A4 counted from C0, so A4 gives 9 + 48 - 57 = 0 and 440 Hz, and F#2 gives
  // 5 + 1 + 24 - 57 = -27 and about 92.5 Hz.
  return 440 *
         std::exp2((static_cast<float>(static_cast<int>(letter) + accidental + 12 * *octave - 57) + transpose) / 12);
}

class Mix {
 public:
  // `seconds_per_beat_` must stay declared before `samples_`, whose length is computed from it. At
  // tempo 120, 8 beats make 4 s or 96,000 samples.
  explicit Mix(const Element& recipe)
      : seconds_per_beat_(60 / recipe.get("tempo", 60.f)),
        is_loop_(recipe.get("loop", false)),
        samples_(samples_in(recipe.get<float>("beats") * seconds_per_beat_)) {}

  void add_instrument(const Element& instrument) {
    std::vector<Voice>& voices = instruments_[instrument.get<std::string>("name")];
    for (const Element& voice : instrument.children) voices.emplace_back(voice);
  }

  /// Each word of `notes` lasts one step: a note, notes joined by "+", "-" to hold on, or "." to rest.
  void add_line(const Element& line) {
    const auto voices = instruments_.find(line.get<std::string>("on"));
    if (voices == instruments_.end()) line.fail("there is no such instrument");
    const auto text = line.get<std::string>("notes", "x");
    std::vector<std::string_view> steps = words(text);
    std::erase(steps, "|");
    const float start = line.get("at", 0.f) * seconds_per_beat_, step = line.get("step", 1.f) * seconds_per_beat_;
    const float gain = line.get("gain", 1.f), transpose = line.get("transpose", 0.f), echo = line.get("echo", 0.f);

    for (size_t i = 0, total = steps.size() * line.get("times", 1); i < total; ++i) {
      const std::string_view word = steps[i % steps.size()];
      if (word == "." || word == "-") continue;
      float held = step;
      // The search for "-" wraps round with `times`, so a line that opens with "-" lengthens the
      // last note of the pass before.
      for (size_t next = i + 1; next < total && steps[next % steps.size()] == "-"; ++next) held += step;
      for (const std::string_view note : split(word, '+')) {
        for (const Voice& voice : voices->second) {
          const Samples played = voice.play(hertz_of(note, transpose, line), held, random_);
          add_with_echoes(played, start + step * static_cast<float>(i), note == "o" ? gain / 2 : gain, echo);
        }
      }
    }
  }

  /// `level` is the loudness that the loudest half second gets, so that all sounds match.
  Samples finish(float level) {
    // The window slides by a quarter of itself, so a loud passage is caught even when it straddles
    // two half seconds.
    const size_t window = std::min(samples_.size(), samples_in(0.5f));
    // Starting just above zero keeps the division below finite for a silent mix.
    double loudest = 1e-12;
    for (size_t at = 0; at + window <= samples_.size(); at += window / 4) {
      const float* from = &samples_[at];
      loudest = std::max(loudest, std::inner_product(from, from + window, from, 0.0) / static_cast<double>(window));
    }
    const auto gain = static_cast<float>(level / std::sqrt(loudest));
    for (size_t i = 0; i < samples_.size(); ++i) {
      // The last 480 samples of a one-off sound ramp to zero. A loop gets no fade, as its end must
      // run on into its start.
      const float fade =
          is_loop_ ? 1 : clamp01(static_cast<float>(samples_.size() - 1 - i) / (closing_fade * sample_rate));
      // Quiet samples pass almost unchanged while peaks bend towards 0.95 instead of clipping: 0.1
      // stays near 0.1, and 2 becomes about 0.92.
      samples_[i] = highest_peak * std::tanh(samples_[i] * gain / highest_peak) * fade;
    }
    return std::move(samples_);
  }

 private:
  /// What rings on past the end of a loop comes round to its start, so the seam cannot be heard.
  void add_with_echoes(const Samples& played, float start, float gain, float echo) {
    constexpr float faintest_echo = 0.03f, echo_beats = 0.75f;
    // The first pass, with share 1, is the note itself. An echo of 0.5 then adds five repeats,
    // down to 0.031; the cap of 0.8 makes sure that the shares die out and the loop ends.
    for (float share = 1; share > faintest_echo;
         share *= std::min(echo, 0.8f), start += echo_beats * seconds_per_beat_) {
      for (size_t i = 0, at = samples_in(start); i < played.size() && (is_loop_ || at < samples_.size()); ++i, ++at) {
        samples_[at % samples_.size()] += played[i] * gain * share;
      }
    }
  }

  float seconds_per_beat_;
  bool is_loop_;
  Samples samples_;
  std::map<std::string, std::vector<Voice>> instruments_;
  Random random_;
};

}  // namespace

Samples render(const Element& recipe) {
  Mix mix{recipe};
  for (const Element& element : recipe.children) {
    if (element.name != "instrument" && element.name != "play") element.fail("expected <instrument> or <play>");
    element.name == "instrument" ? mix.add_instrument(element) : mix.add_line(element);
    // This has to follow the handlers, since it rejects whatever they have not read.
    element.reject_unread();
  }
  return mix.finish(recipe.get("level", 0.2f));
}

}  // namespace synth
