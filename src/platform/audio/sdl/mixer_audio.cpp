/*
 * Plays the game's own mix through SDL_mixer, which serves just as the way to the device. open()
 * starts SDL audio, opens the device, reads back what it was given and builds the object from
 * that; feed() is then hooked in as the music source and fills each buffer. The game's calls and
 * feed() share the mixer under lock_. The destructor undoes the setup in reverse order.
 */
#include "platform/audio/sdl/mixer_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <span>

#include "platform/core/log.hpp"

namespace platform {
namespace {

constexpr int kWantedRate = 44100;
constexpr int kWantedSpeakers = 2;
/// Samples per mixing round: about 23 ms at 44.1 kHz, short enough that a tap's
/// sound feels immediate.
constexpr int kMixingChunkSamples = 1024;

}  // namespace

std::unique_ptr<AudioBackend> MixerAudio::open(Log& log) {
  const auto silent = [&log](const char* reason) -> std::unique_ptr<AudioBackend> {
    log.info(std::string("Audio: no sound device (") + reason + "); the game runs silent");
    return std::make_unique<SilentAudio>();
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return silent(SDL_GetError());
  }
  // 16-bit samples are asked for and kept (SDL_mixer converts any device to
  // them); the rate and the speakers may differ from those wanted.
  if (Mix_OpenAudio(kWantedRate, AUDIO_S16SYS, kWantedSpeakers, kMixingChunkSamples) != 0) {
    // Copied before the subsystem shuts down, since the message lives in a buffer of SDL's own
    // that later SDL calls may overwrite.
    const std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return silent(reason.c_str());
  }
  int rate = 0;
  Uint16 format = 0;
  int speakers = 0;
  // The mixer needs the real rate: sound mixed for 44.1 kHz but played at 48 kHz would run about
  // 9% too fast.
  Mix_QuerySpec(&rate, &format, &speakers);
  std::unique_ptr<MixerAudio> audio(new MixerAudio(log, rate, speakers));
  // Hooked last, because feed() may be called from now on and needs a finished object.
  Mix_HookMusic(&MixerAudio::feed, audio.get());
  return audio;
}

MixerAudio::MixerAudio(Log& log, int sample_rate, int speakers)
    : log_(log), speakers_(speakers), mixer_(sample_rate) {}

MixerAudio::~MixerAudio() {
  // Unhooked first, so that SDL_mixer stops calling feed() before the object it points to is gone.
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::feed(void* self, unsigned char* stream, int bytes) {
  auto& audio = *static_cast<MixerAudio*>(self);
  // The samples of all speakers lie in one run, so a stereo chunk of 1024 arrives as 4096 bytes
  // and makes a span of 2048.
  const std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                                    static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
  const std::scoped_lock hold(audio.lock_);
  audio.mixer_.mix(out, audio.speakers_);
}

void MixerAudio::add_clip(const std::string& name, const std::vector<float>& samples) {
  const std::scoped_lock hold(lock_);
  reported_unknown_.erase(name);
  mixer_.add_clip(name, samples);
}

AudioBackend::Voice MixerAudio::play(const std::string& name, bool loop) {
  const std::scoped_lock hold(lock_);
  // An unknown name returns before it reaches the mixer, and the set keeps its error to one line
  // however often it is played.
  if (!mixer_.has_clip(name)) {
    if (reported_unknown_.insert(name).second) {
      log_.error("Audio: no sound named '" + name + "'");
    }
    return AudioBackend::kNoVoice;
  }
  return mixer_.play(name, loop);
}

void MixerAudio::stop(Voice voice) {
  const std::scoped_lock hold(lock_);
  mixer_.stop(voice);
}

void MixerAudio::set_muted(bool muted) {
  const std::scoped_lock hold(lock_);
  mixer_.set_muted(muted);
}

bool MixerAudio::muted() const {
  // Reading takes the lock as well, since another thread may be inside the mixer.
  const std::scoped_lock hold(lock_);
  return mixer_.muted();
}

void MixerAudio::set_paused(bool paused) {
  const std::scoped_lock hold(lock_);
  mixer_.set_paused(paused);
}

}  // namespace platform
