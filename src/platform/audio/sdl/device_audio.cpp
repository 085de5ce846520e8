/*
 * Plays the game's mix through an SDL device that pulls it by callback. open() settles the rate
 * and speaker count with the device, builds the mixer for them and only then lets the pulling
 * start. From there the game's calls change the mixer's voices and feed() turns them into samples,
 * both under one lock because they may run on different threads.
 */
#include "platform/audio/sdl/device_audio.hpp"

#include <cstdint>
#include <span>

#include "platform/base/log.hpp"

namespace platform {
namespace {

constexpr int kWantedRate = 44100;
constexpr int kWantedSpeakers = 2;
/// Samples per mixing round: about 23 ms at 44.1 kHz, short enough that a tap's
/// sound feels immediate.
constexpr Uint16 kMixingChunkSamples = 1024;
/// What the device may choose for itself; the samples stay 16-bit (SDL
/// converts them for a device that wants another format).
constexpr int kDeviceMayChange = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;

}  // namespace

std::unique_ptr<AudioBackend> DeviceAudio::open(Log& log) {
  const auto silent = [&log](const std::string& reason) -> std::unique_ptr<AudioBackend> {
    log.info("Audio: no sound device (" + reason + "); the game runs silent");
    return std::make_unique<SilentAudio>();
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<DeviceAudio> audio(new DeviceAudio(log));
  SDL_AudioSpec wanted{};
  wanted.freq = kWantedRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kWantedSpeakers;
  wanted.samples = kMixingChunkSamples;
  wanted.callback = &DeviceAudio::feed;
  // The object stays at this heap address when the unique_ptr is returned, so the callback's
  // pointer remains valid.
  wanted.userdata = audio.get();
  SDL_AudioSpec got{};
  // A device opens paused: it does not pull before the mix is made below.
  audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, kDeviceMayChange);
  if (audio->device_ == 0) {
    // Copied first, because the text belongs to SDL and later calls may change it.
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return silent(reason);
  }
  audio->speakers_ = got.channels;
  audio->mixer_.emplace(got.freq);
  // From here feed() may run, and it uses the mixer unchecked, so this must follow the two lines
  // above.
  SDL_PauseAudioDevice(audio->device_, 0);
  return audio;
}

DeviceAudio::~DeviceAudio() {
  // Closing ends the callbacks before the mixer and the lock they use are destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DeviceAudio::feed(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<DeviceAudio*>(self);
  // SDL counts bytes, the mixer single samples over all speakers: 4096 bytes are 2048 samples, or
  // 1024 per speaker in stereo.
  const std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                                    static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
  const std::scoped_lock hold(audio.lock_);
  audio.mixer_->mix(out, audio.speakers_);
}

void DeviceAudio::add_clip(const std::string& name, ClipSamples samples) {
  const std::scoped_lock hold(lock_);
  reported_unknown_.erase(name);
  mixer_->add_clip(name, std::move(samples));
}

AudioBackend::Voice DeviceAudio::play(const std::string& name, bool loop) {
  const std::scoped_lock hold(lock_);
  if (!mixer_->has_clip(name)) {
    if (reported_unknown_.insert(name).second) {
      log_.error("Audio: no sound named '" + name + "'");
    }
    return kNoVoice;
  }
  return mixer_->play(name, loop);
}

void DeviceAudio::stop(Voice voice) {
  const std::scoped_lock hold(lock_);
  mixer_->stop(voice);
}

void DeviceAudio::set_muted(bool muted) {
  const std::scoped_lock hold(lock_);
  mixer_->set_muted(muted);
}

bool DeviceAudio::muted() const {
  const std::scoped_lock hold(lock_);
  return mixer_->muted();
}

void DeviceAudio::set_paused(bool paused) {
  const std::scoped_lock hold(lock_);
  mixer_->set_paused(paused);
}

}  // namespace platform
