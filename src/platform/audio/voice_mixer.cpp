/*
 * Plays named clips through a fixed set of slots, where a null clip pointer marks a free one.
 * play() claims a slot, and mix() draws one mono sum per frame from next_sum(), limits it and
 * copies it to each channel. Stopping a voice, replacing its clip or reaching the end of an
 * unlooped one frees the slot.
 */
#include "platform/audio/voice_mixer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

/// Enough for every sound a busy level plays at once; more wait for a free one.
constexpr std::size_t kVoices = 32;
constexpr int kVoiceSlots = static_cast<int>(kVoices);
/// Plays of a slot are counted round within this, so a voice stays a positive int.
constexpr int kPlaysCounted = std::numeric_limits<int>::max() / kVoiceSlots;

}  // namespace

VoiceMixer::VoiceMixer(int sample_rate)
    : sample_rate_(sample_rate), voices_(kVoices), limiter_(sample_rate, kCeiling) {}

void VoiceMixer::add_clip(const std::string& name, ClipSamples samples) {
  // Freed before the samples change, or these voices would carry on inside the new clip from their
  // old position.
  for (Voice& voice : voices_) {
    if (voice.clip != nullptr && voice.name == name) voice.clip = nullptr;
  }
  clips_[name] = std::move(samples);
}

AudioBackend::Voice VoiceMixer::play(const std::string& name, bool loop) {
  const auto found = clips_.find(name);
  if (found == clips_.end()) return AudioBackend::kNoVoice;
  for (std::size_t slot = 0; slot < voices_.size(); ++slot) {
    Voice& voice = voices_[slot];
    if (voice.clip != nullptr) continue;
    // The pointer survives later additions, because unordered_map leaves its elements in place
    // when it rehashes.
    voice.clip = &found->second;
    voice.name = name;
    voice.position = 0;
    voice.loop = loop;
    voice.plays = (voice.plays + 1) % kPlaysCounted;
    // The first play in slot 3 gives 1 * 32 + 3 = 35, and the next one there 67. stop(35) then
    // finds plays at 2, not 1, and leaves the newer sound alone.
    return voice.plays * kVoiceSlots + static_cast<int>(slot);
  }
  return AudioBackend::kNoVoice;
}

void VoiceMixer::stop(AudioBackend::Voice voice) {
  if (voice < 0) return;
  Voice& playing = voices_[static_cast<std::size_t>(voice % kVoiceSlots)];
  if (playing.plays == voice / kVoiceSlots) playing.clip = nullptr;
}

double VoiceMixer::next_sum() {
  double sum = 0;
  for (Voice& voice : voices_) {
    if (voice.clip == nullptr) continue;
    const ClipSamples& clip = *voice.clip;
    if (voice.position >= clip.size()) {
      // An empty loop is freed too, since going back to position 0 would still read past its end.
      if (!voice.loop || clip.empty()) {
        voice.clip = nullptr;
        continue;
      }
      voice.position = 0;
    }
    sum += clip[voice.position++];
  }
  return sum / kClipFullScale;
}

void VoiceMixer::mix(std::span<std::int16_t> out, int speakers) {
  if (paused_) {
    std::fill(out.begin(), out.end(), std::int16_t{0});
    return;
  }
  const auto channels = static_cast<std::size_t>(std::max(speakers, 1));
  for (std::size_t frame = 0; frame + channels <= out.size(); frame += channels) {
    // The sum and the limiter run even when muted, which keeps the voices moving.
    const double limited = limiter_.process(kHeadroom * next_sum());
    const auto sample =
        static_cast<std::int16_t>(muted_ ? 0 : std::lround(limited * kClipFullScale));
    for (std::size_t speaker = 0; speaker < channels; ++speaker) out[frame + speaker] = sample;
  }
}

}  // namespace platform
