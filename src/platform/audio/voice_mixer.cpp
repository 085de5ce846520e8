/*
 * Keeps the clips by name and sums the playing ones, from a fixed pool of slots, into 16-bit
 * frames. Playing a clip claims a slot that points at the stored samples and returns a number made
 * of slot and play count, which stopping decodes again. Mixing pulls one sum a frame through
 * headroom, limiter and mute gain, in that order. Slots free themselves while summing, when a clip
 * or a fade ends.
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

// The fade is at least one sample long because it is used as a divisor; at 48000 Hz it is 288
// samples.
VoiceMixer::VoiceMixer(int sample_rate)
    : sample_rate_(sample_rate),
      voices_(kVoices),
      limiter_(sample_rate, kCeiling),
      fade_samples_(std::max<std::size_t>(
          1, static_cast<std::size_t>(std::lround(kFadeSeconds * sample_rate)))) {}

void VoiceMixer::add_clip(const std::string& name, ClipSamples samples) {
  for (Voice& voice : voices_) {
    // Voices point at the stored clip, so they must let go first, or they would go on at their old
    // position in the new samples.
    if (voice.clip != nullptr && voice.name == name) voice.clip = nullptr;
  }
  clips_[name] = std::move(samples);
}

std::optional<std::size_t> VoiceMixer::free_slot() const {
  std::optional<std::size_t> fading;
  for (std::size_t slot = 0; slot < voices_.size(); ++slot) {
    const Voice& voice = voices_[slot];
    if (voice.clip == nullptr) return slot;
    // Every slot busy: a voice nearly faded out gives its slot up.
    if (voice.fade_left > 0 && (!fading || voice.fade_left < voices_[*fading].fade_left)) {
      fading = slot;
    }
  }
  // Empty only when every slot is busy and none is fading; the new sound is then dropped.
  return fading;
}

AudioBackend::Voice VoiceMixer::play(const std::string& name, bool loop) {
  const auto found = clips_.find(name);
  if (found == clips_.end()) return AudioBackend::kNoVoice;
  if (const auto slot = free_slot()) {
    Voice& voice = voices_[*slot];
    // An unordered_map keeps its elements in place as it grows, so adding other clips leaves this
    // pointer valid.
    voice.clip = &found->second;
    voice.name = name;
    voice.position = 0;
    voice.loop = loop;
    voice.fade_left = 0;
    voice.plays = (voice.plays + 1) % kPlaysCounted;
    // Slot 5 on its third play gives 3 * 32 + 5 = 101; stop() gets back 101 % 32 = 5 and 101 / 32
    // = 3.
    return voice.plays * kVoiceSlots + static_cast<int>(*slot);
  }
  return AudioBackend::kNoVoice;
}

void VoiceMixer::set_muted(bool muted) {
  muted_ = muted;
  if (last_out_ == 0) mute_gain_ = muted ? 0 : 1;
}

void VoiceMixer::stop(AudioBackend::Voice voice) {
  if (voice < 0) return;
  Voice& playing = voices_[static_cast<std::size_t>(voice % kVoiceSlots)];
  if (playing.plays != voice / kVoiceSlots || playing.clip == nullptr) return;
  // A cut mid-wave is a click: the voice fades out over a few milliseconds instead.
  if (playing.fade_left == 0) playing.fade_left = fade_samples_;
}

double VoiceMixer::next_sum() {
  double sum = 0;
  for (Voice& voice : voices_) {
    if (voice.clip == nullptr) continue;
    // The next fade factor would be 0, so the slot is freed without reading a sample.
    if (voice.fade_left == 1) {
      voice.clip = nullptr;
      voice.fade_left = 0;
      continue;
    }
    const ClipSamples& clip = *voice.clip;
    if (voice.position >= clip.size()) {
      // An empty clip ends even when looped, since going back to position 0 would still read past
      // its end.
      if (!voice.loop || clip.empty()) {
        voice.clip = nullptr;
        continue;
      }
      voice.position = 0;
    }
    double sample = clip[voice.position++];
    if (voice.fade_left > 0) {
      sample *= static_cast<double>(--voice.fade_left) / static_cast<double>(fade_samples_);
    }
    sum += sample;
  }
  return sum / kClipFullScale;
}

void VoiceMixer::mix(std::span<std::int16_t> out, int speakers) {
  // Returning before next_sum() is what holds positions and fades still.
  if (paused_) {
    std::fill(out.begin(), out.end(), std::int16_t{0});
    return;
  }
  // At least one channel, or the loop below would never advance.
  const auto channels = static_cast<std::size_t>(std::max(speakers, 1));
  for (std::size_t frame = 0; frame + channels <= out.size(); frame += channels) {
    const double limited = limiter_.process(kHeadroom * next_sum());
    const double mute_step = 1.0 / static_cast<double>(fade_samples_);
    mute_gain_ =
        muted_ ? std::max(0.0, mute_gain_ - mute_step) : std::min(1.0, mute_gain_ + mute_step);
    const auto sample =
        static_cast<std::int16_t>(std::lround(mute_gain_ * limited * kClipFullScale));
    last_out_ = sample;
    for (std::size_t speaker = 0; speaker < channels; ++speaker) out[frame + speaker] = sample;
  }
}

}  // namespace platform
