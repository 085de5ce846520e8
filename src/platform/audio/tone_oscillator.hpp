#pragma once

#include "platform/audio/sound_recipe.hpp"

namespace platform {

/// A tone of one waveform whose pitch may change every sample. Square and saw
/// are band-limited (polyBLEP) so high notes do not alias into a harsh buzz.
class ToneOscillator {
 public:
  ToneOscillator(Waveform waveform, int sample_rate);
  /// The next sample in [-1, 1] at `hertz`; silence for pitches the rate cannot carry.
  double next(double hertz);

 private:
  Waveform waveform_;
  double sample_rate_;
  double phase_ = 0;  ///< position in the cycle, [0, 1)
};

}  // namespace platform
