#include "engine/audio/output.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>

#include <fstream>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/scene/element.hpp"

namespace engine::audio {
namespace {

/// Leaves room for several sounds at once. Above that the limiter steps in, so the output never clips.
constexpr float headroom = 0.8f;
constexpr float highest_gain = 4;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
/// The samples of each sound, shared by its voices. They go once no voice plays them and the last few scenes did not.
struct Buffer {
  ALuint id = 0;
  int voices = 0;
  int64_t used_in = 0;
};
std::map<std::string, Buffer> buffers;

bool forget_unplayed_buffers() {
  std::erase_if(buffers, [](const auto& kept) {
    if (kept.second.voices > 0 || !resources::is_stale(kept.second.used_in)) return false;
    alDeleteBuffers(1, &kept.second.id);
    return true;
  });
  return false;  // nothing else held them
}

struct Wave {
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 length = 0;

  explicit Wave(const resources::File& file) {
    // A compressed file's last block may be filled out past its end, which its fact chunk tells.
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
    if (!SDL_LoadWAV(file.location.c_str(), &format, &bytes, &length) || format.format != AUDIO_S16 ||
        format.channels > 2) {
      SDL_FreeWAV(bytes);
      throw DataError(fmt::format("{}: not a 16-bit WAV file", file.path));
    }
  }
  ~Wave() { SDL_FreeWAV(bytes); }
  Wave(const Wave&) = delete;
};

/// What a WAV file's chunks say of its samples, read without decoding them.
struct WaveHeader {
  int format = 0, channels = 0, rate = 0, block_bytes = 0;
  int64_t data_bytes = -1;
  std::optional<int64_t> fact_frames;  ///< what compressed files say they hold

  explicit WaveHeader(const resources::File& file) {
    std::ifstream in{file.location, std::ios::binary};
    const auto number = [&](int bytes) {
      int64_t value = 0;
      for (int i = 0; i < bytes; ++i) value |= static_cast<int64_t>(in.get() & 0xFF) << 8 * i;
      return value;
    };
    const auto tag = [&] {
      std::string text(4, '\0');
      in.read(text.data(), 4);
      return text;
    };
    const bool is_wave = tag() == "RIFF" && (number(4), tag() == "WAVE");
    while (is_wave && in && data_bytes < 0) {
      const std::string name = tag();
      const int64_t length = number(4);
      if (!in) break;
      if (name == "fmt " && length >= 16) {
        format = static_cast<int>(number(2));
        channels = static_cast<int>(number(2));
        rate = static_cast<int>(number(4));
        number(4);  // bytes a second
        block_bytes = static_cast<int>(number(2));
        in.seekg(length - 14 + length % 2, std::ios::cur);
      } else if (name == "fact" && length >= 4) {
        fact_frames = number(4);
        in.seekg(length - 4 + length % 2, std::ios::cur);
      } else if (name == "data") {
        data_bytes = length;
      } else {
        in.seekg(length + length % 2, std::ios::cur);
      }
    }
    if (!is_wave || rate <= 0 || channels <= 0 || block_bytes <= 0 || data_bytes < 0)
      throw DataError(fmt::format("{}: not a WAV file", file.path));
  }

  /// Sample frames as `Wave` decodes them, for the formats whose length follows from the data's size alone.
  std::optional<int64_t> frames() const {
    constexpr int pcm = 1, ima_adpcm = 0x11, adpcm_header_bytes = 4;
    // Others, and blocks too short to hold their headers, are left to the decoder to read or refuse.
    if ((format != pcm && format != ima_adpcm) || (format == ima_adpcm && block_bytes / channels <= adpcm_header_bytes))
      return std::nullopt;
    // An ADPCM block's header holds one frame and each further byte two codes. A short last block is dropped.
    const int64_t decoded = format == pcm
                                ? data_bytes / block_bytes
                                : data_bytes / block_bytes * (1 + (block_bytes / channels - adpcm_header_bytes) * 2);
    return std::min(decoded, fact_frames.value_or(decoded));
  }
};

Buffer& buffer_of(const resources::File& file) {
  if (const auto found = buffers.find(file.path); found != buffers.end()) return found->second;
  const Wave wave{file};
  Buffer& buffer = buffers[file.path];
  alGenBuffers(1, &buffer.id);
  alBufferData(buffer.id, wave.format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.bytes,
               static_cast<ALsizei>(wave.length), wave.format.freq);
  return buffer;
}

}  // namespace

void open(Output output) {
  if (output == Output::none) return;
  std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
  if (output == Output::loopback) {
    attributes.insert(attributes.end(), {ALC_FREQUENCY, loopback_rate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  }
  attributes.push_back(0);
  device = output == Output::loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  context = device ? alcCreateContext(device, attributes.data()) : nullptr;
  if (!context) return log::debug("no sound device: playing silently");
  alcMakeContextCurrent(context);
  alListenerf(AL_GAIN, headroom);
  static const bool swept = (resources::on_drop_unused(forget_unplayed_buffers), true);
  (void)swept;
}

void close() {
  for (const auto& [path, buffer] : std::exchange(buffers, {})) alDeleteBuffers(1, &buffer.id);
  if (context) alcMakeContextCurrent(nullptr), alcDestroyContext(std::exchange(context, nullptr));
  if (device) alcCloseDevice(std::exchange(device, nullptr));
}

std::vector<float> take_mix(int samples) {
  std::vector<float> mix(samples);
  alcRenderSamplesSOFT(device, mix.data(), samples);
  return mix;
}

float seconds_in(const resources::File& file) {
  const WaveHeader header{file};
  if (const std::optional<int64_t> frames = header.frames())
    return static_cast<float>(*frames) / static_cast<float>(header.rate);
  const Wave wave{file};
  return static_cast<float>(wave.length) / static_cast<float>(2 * wave.format.channels * wave.format.freq);
}

Voice::Voice(const resources::File& file) {
  if (!context) return;
  Buffer& buffer = buffer_of(file);
  ++buffer.voices;
  buffer.used_in = resources::scene_count();
  path_ = file.path;
  alGenSources(1, &source_);
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer.id));
  alSourcef(source_, AL_MAX_GAIN, highest_gain);
}

Voice::~Voice() {
  if (source_ == 0) return;
  alDeleteSources(1, &source_);
  if (const auto found = buffers.find(path_); found != buffers.end()) {
    --found->second.voices;
    found->second.used_in = resources::scene_count();
  }
}

void Voice::sound(float gain, float pitch, bool loop) {
  if (source_ == 0) return;
  alSourcef(source_, AL_GAIN, gain);
  alSourcef(source_, AL_PITCH, std::max(pitch, 0.01f));
  alSourcei(source_, AL_LOOPING, loop);
  if (!std::exchange(started_, true)) alSourcePlay(source_);
}

}  // namespace engine::audio
