#include "platform/audio/sound_synth.hpp"

#include <cmath>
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

/// Adds one layer into `mix`, growing it when the layer runs past its end.
void add_layer(const SoundLayer& layer, std::uint64_t seed, int sample_rate,
               std::vector<double>& mix) {
  const std::size_t first = to_samples(layer.start, sample_rate);
  const std::size_t count =
      to_samples(layer.duration + fade_out_seconds(layer.envelope), sample_rate);
  if (mix.size() < first + count) {
    mix.resize(first + count);
  }
  ToneOscillator tone(layer.waveform, sample_rate);
  FilteredNoise noise(seed, sample_rate);
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / sample_rate;
    const double progress = time / layer.duration;
    double value = 0;
    if (layer.waveform != Waveform::kNoise) {
      value = tone.next(sweep_at(layer.frequency, progress));
    } else if (layer.cutoff) {
      value = noise.next_low_passed(sweep_at(*layer.cutoff, progress));
    } else {
      value = noise.next_white();
    }
    mix[first + i] += layer.gain * envelope_level(layer.envelope, layer.duration, time) * value;
  }
}

/// Moves everything past `length` onto the start, round and round, as a loop plays it.
void fold_into_loop(std::vector<double>& mix, std::size_t length) {
  if (length == 0) {
    return;
  }
  for (std::size_t i = length; i < mix.size(); ++i) {
    mix[i % length] += mix[i];
  }
  mix.resize(length);
}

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

}  // namespace

std::size_t sample_count(const SoundRecipe& recipe, int sample_rate) {
  return to_samples(length_seconds(recipe), sample_rate);
}

std::vector<float> synthesise(const SoundRecipe& recipe, int sample_rate) {
  if (sample_rate <= 0) {
    throw std::invalid_argument("sample rate must be positive");
  }
  const std::size_t length = sample_count(recipe, sample_rate);
  std::vector<double> mix(length);
  std::uint64_t seed = 0;
  for (const SoundLayer& layer : sounding_layers(recipe)) {
    add_layer(layer, seed++, sample_rate, mix);
  }
  if (loops(recipe)) {
    fold_into_loop(mix, length);
  } else {
    mix.resize(length);
  }
  std::vector<float> samples(length);
  for (std::size_t i = 0; i < length; ++i) {
    samples[i] = static_cast<float>(soft_limit(recipe.gain * mix[i]));
  }
  return samples;
}

}  // namespace platform
