#include "platform/audio/audio_source.hpp"

#include "platform/core/engine.hpp"

namespace platform {

void AudioSource::play() {
  if (object().is_stand_in()) return;
  Engine& e = engine();
  if (voice_ >= 0) e.audio().stop(voice_);
  voice_ = e.audio().play(clip, loop);
  playing_ = true;
  started_at_ = e.time().time;
}

void AudioSource::stop() {
  if (!playing_) return;
  if (voice_ >= 0) engine().audio().stop(voice_);
  voice_ = -1;
  playing_ = false;
}

bool AudioSource::is_playing() const {
  if (!playing_) return false;
  if (loop) return true;
  const Engine& e = engine();
  return e.time().time < started_at_ + e.clip_length(clip);
}

void AudioSource::on_attach() {
  if (play_on_awake) play();
}

void AudioSource::on_detach() {
  if (voice_ >= 0) engine().audio().stop(voice_);
  voice_ = -1;
  playing_ = false;
}

}  // namespace platform
