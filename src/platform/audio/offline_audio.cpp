/*
 * Advances the sound by game time instead of a device's clock: play() and stop() change the
 * mixer's voices, and render_until() then mixes and writes the frames up to the time reached.
 */
#include "platform/audio/offline_audio.hpp"

#include <cmath>

#include "platform/base/log.hpp"

namespace platform {

OfflineAudio::OfflineAudio(const std::filesystem::path& file, Log& log)
    : log_(log), file_(file), mixer_(kSampleRate), writer_(file, kSampleRate, kSpeakers) {}

void OfflineAudio::add_clip(const std::string& name, ClipSamples samples) {
  reported_unknown_.erase(name);
  mixer_.add_clip(name, std::move(samples));
}

AudioBackend::Voice OfflineAudio::play(const std::string& name, bool loop) {
  // The insert succeeds only the first time, so a missing name is logged once, not on every play.
  if (!mixer_.has_clip(name) && reported_unknown_.insert(name).second) {
    log_.error("Audio: no sound named '" + name + "'");
  }
  return mixer_.play(name, loop);
}

void OfflineAudio::stop(Voice voice) {
  mixer_.stop(voice);
}

void OfflineAudio::render_until(double game_seconds) {
  // Counted from the start of the run, so rounding never adds up over frames: 0.5 s gives 22050.
  const auto due = static_cast<std::uint64_t>(std::llround(game_seconds * kSampleRate));
  // Also keeps the unsigned subtraction below from wrapping.
  if (due <= frames_written_) return;
  buffer_.resize(static_cast<std::size_t>(due - frames_written_) * kSpeakers);
  mixer_.mix(buffer_, kSpeakers);
  writer_.write(buffer_);
  frames_written_ = due;
}

bool OfflineAudio::finish() {
  if (writer_.finish()) return true;
  log_.error("Audio: the sound could not be written to " + file_.string());
  return false;
}

}  // namespace platform
