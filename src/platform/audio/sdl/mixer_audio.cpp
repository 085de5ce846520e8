#include "platform/audio/sdl/mixer_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <limits>

#include "platform/core/log.hpp"

namespace platform {
namespace {

constexpr int kWantedRate = 44100;
constexpr int kWantedSpeakers = 2;
/// Samples per mixing round: about 23 ms at 44.1 kHz, short enough that a tap's
/// sound feels immediate.
constexpr int kMixingChunkSamples = 1024;
/// Enough for every sound a busy level plays at once.
constexpr int kChannels = 32;
/// Plays of a channel are counted round within this, so a voice stays a positive int.
constexpr int kPlaysCounted = std::numeric_limits<int>::max() / kChannels;
constexpr int kLoopForever = -1;
constexpr int kAnyFreeChannel = -1;
constexpr int kEveryChannel = -1;

}  // namespace

/// A clip in the device's format. SDL_mixer does not own the sample buffer of a
/// chunk made by Mix_QuickLoad_RAW, so the clip keeps it alive beside the chunk.
struct MixerAudio::Clip {
  std::vector<Uint8> bytes;
  Mix_Chunk* chunk = nullptr;

  Clip() = default;
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  ~Clip() {
    // Halts any channel still playing it before the buffer goes.
    if (chunk != nullptr) {
      Mix_FreeChunk(chunk);
    }
  }
};

std::unique_ptr<AudioBackend> MixerAudio::open(Log& log) {
  const auto silent = [&log](const char* reason) -> std::unique_ptr<AudioBackend> {
    log.info(std::string("Audio: no sound device (") + reason + "); the game runs silent");
    return std::make_unique<SilentAudio>();
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return silent(SDL_GetError());
  }
  if (Mix_OpenAudio(kWantedRate, AUDIO_S16SYS, kWantedSpeakers, kMixingChunkSamples) != 0) {
    const std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return silent(reason.c_str());
  }
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<AudioBackend>(new MixerAudio(log, rate, format, channels));
}

MixerAudio::MixerAudio(Log& log, int sample_rate, std::uint16_t format, int channels)
    : log_(log),
      sample_rate_(sample_rate),
      format_(format),
      channels_(channels),
      plays_on_channel_(kChannels, 0) {}

MixerAudio::~MixerAudio() {
  Mix_HaltChannel(kEveryChannel);
  clips_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::add_clip(const std::string& name, const std::vector<float>& samples) {
  // Mono float samples at the device rate, converted to the device's format and
  // speakers by SDL.
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, AUDIO_F32SYS, 1, sample_rate_, format_,
                        static_cast<Uint8>(channels_), sample_rate_) < 0) {
    log_.error("Audio: cannot convert clip '" + name + "' (" + SDL_GetError() + ")");
    return;
  }
  auto clip = std::make_unique<Clip>();
  const std::size_t float_bytes = samples.size() * sizeof(float);
  clip->bytes.resize(float_bytes * static_cast<std::size_t>(convert.len_mult));
  std::memcpy(clip->bytes.data(), samples.data(), float_bytes);
  convert.buf = clip->bytes.data();
  convert.len = static_cast<int>(float_bytes);
  std::size_t converted_bytes = float_bytes;
  if (convert.needed != 0) {
    if (SDL_ConvertAudio(&convert) != 0) {
      log_.error("Audio: cannot convert clip '" + name + "' (" + SDL_GetError() + ")");
      return;
    }
    converted_bytes = static_cast<std::size_t>(convert.len_cvt);
  }
  clip->bytes.resize(converted_bytes);
  clip->chunk = Mix_QuickLoad_RAW(clip->bytes.data(), static_cast<Uint32>(converted_bytes));
  if (clip->chunk == nullptr) {
    log_.error("Audio: cannot load clip '" + name + "' (" + Mix_GetError() + ")");
    return;
  }
  reported_unknown_.erase(name);
  clips_[name] = std::move(clip);
}

AudioBackend::Voice MixerAudio::play(const std::string& name, bool loop) {
  const auto found = clips_.find(name);
  if (found == clips_.end()) {
    if (reported_unknown_.insert(name).second) {
      log_.error("Audio: no sound named '" + name + "'");
    }
    return -1;
  }
  const int channel =
      Mix_PlayChannel(kAnyFreeChannel, found->second->chunk, loop ? kLoopForever : 0);
  if (channel < 0 || channel >= kChannels) {
    return -1;
  }
  int& plays = plays_on_channel_[static_cast<std::size_t>(channel)];
  plays = (plays + 1) % kPlaysCounted;
  return plays * kChannels + channel;
}

void MixerAudio::stop(Voice voice) {
  if (voice < 0) {
    return;
  }
  const int channel = voice % kChannels;
  if (plays_on_channel_[static_cast<std::size_t>(channel)] != voice / kChannels) {
    return;
  }
  Mix_HaltChannel(channel);
}

void MixerAudio::set_paused(bool paused) {
  if (paused) {
    Mix_Pause(kEveryChannel);
  } else {
    Mix_Resume(kEveryChannel);
  }
}

}  // namespace platform
