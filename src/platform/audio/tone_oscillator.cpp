/*
 * Makes a tone one sample at a time from a phase that carries over between calls, so a change of
 * pitch bends the wave without breaking it. Saw and square are drawn with plain jumps, which
 * poly_blep() then rounds off.
 */
#include "platform/audio/tone_oscillator.hpp"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

/// Correction that rounds off a waveform's jump at phase 0 over one sample either side.
double poly_blep(double phase, double step) {
  // Just after the jump this is -(1 - t)², rising from -1 to 0; just before it, (t + 1)² climbs
  // from 0 to 1.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    const double t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

double wrap(double phase) {
  return phase - std::floor(phase);
}

// Triangle rising through zero at phase 0, like the sine.
double triangle(double phase) {
  constexpr double kQuarter = 0.25;
  constexpr double kThreeQuarters = 0.75;
  if (phase < kQuarter) {
    return 4 * phase;
  }
  if (phase < kThreeQuarters) {
    return 2 - 4 * phase;
  }
  return 4 * phase - 4;
}

}  // namespace

ToneOscillator::ToneOscillator(Waveform waveform, int sample_rate)
    : waveform_(waveform), sample_rate_(sample_rate) {}

double ToneOscillator::next(double hertz) {
  constexpr double kHalf = 0.5;
  const double step = hertz / sample_rate_;
  // At 48000 Hz, a pitch of 24000 gives step 0.5 and silence, and the phase stays put. Below that,
  // poly_blep's two ranges cannot overlap.
  if (step <= 0 || step >= kHalf) {
    return 0;
  }
  double value = 0;
  switch (waveform_) {
    case Waveform::kSine:
      value = std::sin(2 * std::numbers::pi * phase_);
      break;
    case Waveform::kTriangle:
      value = triangle(phase_);
      break;
    case Waveform::kSaw:
      value = 2 * phase_ - 1 - poly_blep(phase_, step);
      break;
    case Waveform::kSquare:
      // The square also falls at phase 0.5, so the correction is subtracted there, half a cycle
      // shifted.
      value = (phase_ < kHalf ? 1.0 : -1.0) + poly_blep(phase_, step) -
              poly_blep(wrap(phase_ + kHalf), step);
      break;
    case Waveform::kNoise:
      break;
  }
  phase_ = wrap(phase_ + step);
  return value;
}

}  // namespace platform
