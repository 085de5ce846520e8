#include "platform/audio/sound_synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "platform/audio/filtered_noise.hpp"
#include "platform/audio/tone_oscillator.hpp"

namespace platform {
namespace {

/// Below this level samples pass unchanged; above it they bend smoothly towards 1.
constexpr double kLimiterKnee = 0.8;

std::size_t to_samples(double seconds, int sample_rate) {
  return static_cast<std::size_t>(std::lround(seconds * sample_rate));
}

/// Decays fall along the cube of the time left: fast at first, then gently, like
/// a plucked or struck note.
double decay_curve(double remaining) {
  return remaining * remaining * remaining;
}

double sweep_at(const Sweep& sweep, double progress) {
  if (sweep.from == sweep.to) {
    return sweep.from;
  }
  return sweep.from * std::pow(sweep.to / sweep.from, std::min(progress, 1.0));
}

/// The envelope's level `time` seconds into a layer that is held for `held`.
double envelope_level(const Envelope& envelope, double held, double time) {
  const auto level_while_held = [&](double t) {
    const double attack = fade_in_seconds(envelope);
    if (t < attack) {
      return t / attack;
    }
    if (t < attack + envelope.decay) {
      const double remaining = 1 - (t - attack) / envelope.decay;
      return envelope.sustain + (1 - envelope.sustain) * decay_curve(remaining);
    }
    return envelope.sustain;
  };
  if (time < held) {
    return level_while_held(time);
  }
  const double released = (time - held) / fade_out_seconds(envelope);
  return level_while_held(held) * std::max(0.0, 1 - released);
}

/// Samples summed at a time. The sound is mixed a block at a time, so that a
/// long sound needs no mixing buffer as long as itself beside its samples.
constexpr std::size_t kBlockSamples = 4096;

/// One layer being rendered: where it sits in the sound, and its generators,
/// which carry their state from block to block.
class LayerVoice {
 public:
  LayerVoice(const SoundLayer& layer, std::uint64_t seed, int sample_rate)
      : layer_(layer),
        sample_rate_(sample_rate),
        first_(to_samples(layer.start, sample_rate)),
        count_(to_samples(layer.duration + fade_out_seconds(layer.envelope), sample_rate)),
        tone_(layer.waveform, sample_rate),
        noise_(seed, sample_rate) {}

  /// The sample just past the layer's release.
  [[nodiscard]] std::size_t end() const { return first_ + count_; }

  /// Adds the layer's samples from sample `from` on into `sums`. Blocks come
  /// in order, so the generators run through the layer once, sample by sample.
  void add_into(std::size_t from, std::span<double> sums) {
    const std::size_t begin = std::max(from, first_);
    const std::size_t stop = std::min(from + sums.size(), end());
    for (std::size_t at = begin; at < stop; ++at) {
      const double time = static_cast<double>(at - first_) / sample_rate_;
      const double progress = time / layer_.duration;
      double value = 0;
      if (layer_.waveform != Waveform::kNoise) {
        value = tone_.next(sweep_at(layer_.frequency, progress));
      } else if (layer_.cutoff) {
        value = noise_.next_low_passed(sweep_at(*layer_.cutoff, progress));
      } else {
        value = noise_.next_white();
      }
      sums[at - from] +=
          layer_.gain * envelope_level(layer_.envelope, layer_.duration, time) * value;
    }
  }

 private:
  const SoundLayer& layer_;
  int sample_rate_;
  std::size_t first_;
  std::size_t count_;
  ToneOscillator tone_;
  FilteredNoise noise_;
};

/// Identity below the knee, then a tanh bend that meets it smoothly and never reaches 1.
double soft_limit(double value) {
  const double size = std::abs(value);
  if (size <= kLimiterKnee) {
    return value;
  }
  constexpr double kRoom = 1 - kLimiterKnee;
  const double bent = kLimiterKnee + kRoom * std::tanh((size - kLimiterKnee) / kRoom);
  return std::copysign(bent, value);
}

/// Renders the recipe's `length` samples, handing each to `put(index, sample)`
/// once it is final, in [-1, 1]. A loop's first samples come last: the end of
/// the loop rings on into them.
template <class Put>
void render(const SoundRecipe& recipe, int sample_rate, std::size_t length, Put&& put) {
  const std::vector<SoundLayer> layers = sounding_layers(recipe);
  std::vector<LayerVoice> voices;
  voices.reserve(layers.size());
  std::size_t last = length;
  std::uint64_t seed = 0;
  for (const SoundLayer& layer : layers) {
    last = std::max(last, voices.emplace_back(layer, seed++, sample_rate).end());
  }
  // A loop's releases ring on past its end into its start, round and round as
  // it plays; any other sound stops at its length.
  const bool wraps = loops(recipe) && length > 0;
  if (!wraps) {
    last = length;
  }
  // The first samples of a loop are complete only once the tail has been
  // added onto them, so their sums wait here until the end.
  std::vector<double> waiting(std::min(length, last - length));
  const auto limited = [&](double sum) {
    return static_cast<float>(soft_limit(recipe.gain * sum));
  };
  std::vector<double> block(kBlockSamples);
  for (std::size_t from = 0; from < last; from += kBlockSamples) {
    const std::span<double> sums(block.data(), std::min(kBlockSamples, last - from));
    std::fill(sums.begin(), sums.end(), 0.0);
    for (LayerVoice& voice : voices) {
      voice.add_into(from, sums);
    }
    for (std::size_t k = 0; k < sums.size(); ++k) {
      const std::size_t at = from + k;
      if (at >= length) {
        waiting[at % length] += sums[k];
      } else if (at < waiting.size()) {
        waiting[at] = sums[k];
      } else {
        put(at, limited(sums[k]));
      }
    }
  }
  for (std::size_t at = 0; at < waiting.size(); ++at) {
    put(at, limited(waiting[at]));
  }
}

}  // namespace

std::size_t sample_count(const SoundRecipe& recipe, int sample_rate) {
  return to_samples(length_seconds(recipe), sample_rate);
}

namespace {

std::size_t checked_length(const SoundRecipe& recipe, int sample_rate) {
  if (sample_rate <= 0) {
    throw std::invalid_argument("sample rate must be positive");
  }
  return sample_count(recipe, sample_rate);
}

}  // namespace

std::vector<float> synthesise(const SoundRecipe& recipe, int sample_rate) {
  std::vector<float> samples(checked_length(recipe, sample_rate));
  render(recipe, sample_rate, samples.size(),
         [&](std::size_t at, float sample) { samples[at] = sample; });
  return samples;
}

ClipSamples synthesise_clip(const SoundRecipe& recipe, int sample_rate, float level) {
  ClipSamples clip(checked_length(recipe, sample_rate));
  render(recipe, sample_rate, clip.size(),
         [&](std::size_t at, float sample) { clip[at] = clip_sample(sample * level); });
  return clip;
}

}  // namespace platform
