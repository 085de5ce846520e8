#pragma once

#include <cstddef>
#include <vector>

#include "platform/audio/clip_samples.hpp"
#include "platform/audio/sound_recipe.hpp"

namespace platform {

/// How many samples the sound has at `sample_rate`: its length, rounded.
[[nodiscard]] std::size_t sample_count(const SoundRecipe& recipe, int sample_rate);

/// Renders the recipe as mono samples in [-1, 1]. The same recipe and rate always
/// give the same samples. Loud passages are softly limited rather than clipped.
/// A looping sound's releases ring on into its start, so it repeats without a seam.
/// Throws std::invalid_argument for a rate that is not positive.
[[nodiscard]] std::vector<float> synthesise(const SoundRecipe& recipe, int sample_rate);

/// The same as a clip at `level` (a factor on every sample), made straight
/// into 16-bit samples: no float copy of a long sound is ever held.
[[nodiscard]] ClipSamples synthesise_clip(const SoundRecipe& recipe, int sample_rate, float level);

}  // namespace platform
