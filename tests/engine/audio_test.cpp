/*
 * Checks sound by what comes out of the mixer. The fixture writes tones to a scratch folder, loads
 * a scene with one silent source, and then runs game frames while collecting the samples mixed in
 * each. Tests measure loudness, pitch and timing from those samples, so each call to a listening
 * helper also moves the game on.
 */
#include <fstream>

#include "support/game_test.hpp"
#include "synth/wav.hpp"

namespace game {
namespace {

/// Listens to the real mix. "tone" is one second of 440 Hz at half of full scale.
class Hearing : public GameTest {
 protected:
  Hearing() : GameTest({.sound = audio::Output::loopback}) {
    write_tone("tone", 440, synth::Encoding::pcm);
    write_tone("packed_tone", 440, synth::Encoding::adpcm);
    resources::mount(sounds_.path());
    load(R"(<object name="A"><AudioSource clip="tone" group="SoundVol"/></object>)");
  }

  // Takes one frame's share of samples after each frame, so a sample's index divided by
  // `loopback_rate` is its time in seconds.
  std::vector<float> listen(float seconds) {
    std::vector<float> heard;
    for (int frame = 0; frame < round_to_int(seconds * game_time::frames_per_second); ++frame) {
      frames();
      std::ranges::copy(audio::take_mix(audio::loopback_rate / game_time::frames_per_second),
                        std::back_inserter(heard));
    }
    return heard;
  }
  /// After a moment in which changes of level are smoothed.
  float peak() {
    listen(0.05f);
    // The projection only steers the comparison: `max` returns the sample itself, which may be
    // negative, hence the outer `abs`.
    return std::abs(std::ranges::max(listen(0.1f), {}, [](float sample) { return std::abs(sample); }));
  }
  // Counts upward zero crossings over a fifth of a second. At 440 Hz that is 88 rises, and 88 * 5
  // = 440. One wave more or less moves the result by 5, which is the tolerance the tests allow.
  int hertz() {
    listen(0.05f);
    const std::vector<float> heard = listen(0.2f);
    int rises = 0;
    for (size_t i = 1; i < heard.size(); ++i) rises += heard[i - 1] < 0 && heard[i] >= 0;
    return rises * 5;
  }
  AudioSource& source() { return the<AudioSource>(); }
  const std::filesystem::path& sounds_path() const { return sounds_.path(); }
  void write_tone(const std::string& name, float hertz, synth::Encoding encoding) const {
    std::vector<float> samples(synth::sample_rate);
    for (size_t i = 0; i < samples.size(); ++i)
      samples[i] = 0.5f * std::sin(2 * pi * hertz * static_cast<float>(i) / synth::sample_rate);
    synth::write_wav(sounds_path() / (name + ".wav"), samples, encoding);
  }

 private:
  ScratchFolder sounds_;
};

TEST_F(Hearing, ADelayedClipStartsOnTimeEvenWhilePausedAndEnds) {
  // With game time stopped, the delay can only pass if it is counted in real time.
  game_time::set_scale(0);
  source().play_after(0.5f);
  EXPECT_TRUE(source().is_playing());
  const std::vector<float> heard = listen(2);
  const auto is_loud = [](float sample) { return std::abs(sample) > 0.02f; };
  const auto seconds_at = [&](auto place) { return static_cast<float>(place - heard.begin()) / audio::loopback_rate; };
  EXPECT_NEAR(seconds_at(std::ranges::find_if(heard, is_loud)), 0.5f, 0.005f);
  // `base()` of the reverse iterator points just past the last loud sample, which gives the end of
  // the tone: 0.5 s of delay plus 1 s of clip.
  EXPECT_NEAR(seconds_at(std::find_if(heard.rbegin(), heard.rend(), is_loud).base()), 1.5f, 0.005f);
  EXPECT_FALSE(source().is_playing());
}

TEST_F(Hearing, AnAdpcmCopyLastsAsLongAndSoundsLikeItsSource) {
  std::vector<std::vector<float>> heard;
  for (const char* name : {"tone", "packed_tone"}) {
    source().clip = Sound::load(name);
    EXPECT_NEAR(source().clip->seconds, 1, 1.f / synth::sample_rate) << name;
    source().play();
    // Longer than the clip, so the source has stopped by itself. Both recordings begin at `play`,
    // which lets them be compared sample by sample.
    heard.push_back(listen(1.1f));
    EXPECT_FALSE(source().is_playing());
  }
  double signal = 0, noise = 0;
  for (size_t i = 0; i < heard[0].size(); ++i) {
    signal += heard[0][i] * heard[0][i];
    noise += (heard[1][i] - heard[0][i]) * (heard[1][i] - heard[0][i]);
  }
  // 30 decibels means that the error has less than a thousandth of the signal's power.
  EXPECT_GT(10 * std::log10(signal / noise), 30) << "decibels of signal to noise";
}

TEST_F(Hearing, ASoundIsKeptForTheNextFewScenesAndThenReadAgain) {
  source().loop = true;
  source().play();
  EXPECT_NEAR(hertz(), 440, 5);
  // Overwrites the file of a sound already loaded, so the pitch heard later tells memory (440)
  // from disk (660).
  write_tone("tone", 660, synth::Encoding::pcm);
  const auto heard_after = [&](int scenes) {
    for (int scene = 0; scene < scenes; ++scene) load("");
    load(R"(<object name="A"><AudioSource clip="tone" loop="true" play="true"/></object>)");
    return hertz();
  };
  EXPECT_NEAR(heard_after(1), 440, 5) << "kept";
  EXPECT_NEAR(heard_after(resources::scenes_kept + 1), 660, 5) << "read again";
}

TEST_F(Hearing, ABrokenSoundFileIsRefusedByName) {
  write_tone("tiny_blocks", 440, synth::Encoding::adpcm);
  std::fstream packed{sounds_path() / "tiny_blocks.wav", std::ios::binary | std::ios::in | std::ios::out};
  constexpr int block_size_at = 32;
  // Replaces the two-byte block size, low byte first, with 4.
  packed.seekp(block_size_at).put(4).put(0);
  packed.close();
  std::ofstream{sounds_path() / "text.wav"} << "not a sound";
  // The explicit length is needed because the literal holds zero bytes, at which a plain C string
  // would end. The file stops right after the name of its format chunk.
  std::ofstream{sounds_path() / "cut.wav"} << std::string_view{"RIFF\x10\0\0\0WAVEfmt ", 16};
  resources::mount(sounds_path());
  for (const std::string name : {"tiny_blocks", "text", "cut"}) {
    EXPECT_THAT([&] { Sound::load(name); }, testing::ThrowsMessage<DataError>(HasSubstr(name + ".wav")));
  }
}

TEST_F(Hearing, PitchChangesItAndEachKindOfMuteSilencesIt) {
  source().loop = true;
  source().play();
  EXPECT_NEAR(hertz(), 440, 5);
  source().pitch = 1.5f;
  // 440 * 1.5 = 660.
  EXPECT_NEAR(hertz(), 660, 5);

  const std::vector<std::function<void(bool)>> switches{[&](bool off) { source().mute = off; },
                                                        [](bool off) { audio::set_listener_volume(!off); },
                                                        [](bool off) { audio::set_level("SoundVol", off ? -80 : 0); }};
  // Each switch is also turned back, which shows that a muted loop plays on. A level of -80 dB is
  // a factor of 0.0001, taking a tone of 0.5 to 0.00005, below the limit.
  for (const auto& silence : switches) {
    silence(true);
    EXPECT_LT(peak(), 1e-4f);
    silence(false);
    EXPECT_GT(peak(), 0.2f);
  }
  source().set_enabled(false);
  source().set_enabled(true);
  EXPECT_LT(peak(), 1e-4f) << "disabling stops it";
}

TEST_F(Hearing, LevelsAreDecibelsAndOverlappingOneShotsNeverClip) {
  source().play();
  const float plain = peak();
  audio::set_level("SoundVol", -6);
  // -6 dB is a factor of about 0.501.
  EXPECT_NEAR(peak(), plain / 2, 0.01f);
  audio::set_level("SoundVol", 10);
  // At +10 dB each voice is about 3.2 times as loud, so eight shots over the running source add up
  // to far more than full scale. The mix must stay loud and still not pass 1.
  for (int shot = 0; shot < 8; ++shot) source().play_once(source().clip);
  const std::vector<float> heard = listen(0.5f);
  EXPECT_THAT(std::ranges::max(heard), testing::AllOf(testing::Gt(0.8f), testing::Lt(1.0001f)));
}

}  // namespace
}  // namespace game
