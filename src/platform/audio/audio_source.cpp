/*
 * Keeps a sound's play state in game time and leaves the audible part to the audio backend, whose
 * voice number is kept just for stopping it.
 */
#include "platform/audio/audio_source.hpp"

#include "platform/core/object.hpp"
#include "platform/core/services.hpp"
#include "platform/time/game_time.hpp"

namespace platform {

void AudioSource::play() {
  if (object().is_stand_in()) return;
  const Services& e = services();
  // The old voice must stop before its number is overwritten, or nothing here could halt it any
  // more.
  if (voice_ != AudioBackend::kNoVoice) e.audio.stop(voice_);
  voice_ = e.audio.play(clip, loop);
  playing_ = true;
  started_at_ = e.time.time;
}

void AudioSource::stop() {
  if (!playing_) return;
  if (voice_ != AudioBackend::kNoVoice) services().audio.stop(voice_);
  voice_ = AudioBackend::kNoVoice;
  playing_ = false;
}

bool AudioSource::is_playing() const {
  if (!playing_) return false;
  if (loop) return true;
  const Services& e = services();
  // A 2 s clip started at 10 s plays until just before 12 s; playing_ itself stays true after
  // that.
  return e.time.time < started_at_ + e.clip_length(clip);
}

void AudioSource::on_attach() {
  if (play_on_awake) play();
}

void AudioSource::on_detach() {
  if (voice_ != AudioBackend::kNoVoice) services().audio.stop(voice_);
  voice_ = AudioBackend::kNoVoice;
  playing_ = false;
}

}  // namespace platform
