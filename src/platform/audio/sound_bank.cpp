#include "platform/audio/sound_bank.hpp"

#include "platform/audio/sound_recipe.hpp"
#include "platform/audio/sound_synth.hpp"

namespace platform {

SoundBank::SoundBank(const std::filesystem::path& content_dir, AudioBackend& backend) {
  const int rate = backend.sample_rate();
  for (const auto& [name, recipe] : load_sound_recipes(content_dir / kRecipeFile)) {
    // Nobody hears a silent backend, so its clips are only measured, not made.
    std::size_t samples = sample_count(recipe, rate);
    if (backend.audible()) {
      std::vector<float> clip = synthesise(recipe, rate);
      const auto level = static_cast<float>(sound_role_level(recipe.role));
      for (float& sample : clip) sample *= level;
      samples = clip.size();
      backend.add_clip(name, clip);
    }
    clips_[name] = {static_cast<double>(samples) / rate, loops(recipe)};
  }
}

double SoundBank::clip_length(const std::string& name) const {
  const auto found = clips_.find(name);
  return found == clips_.end() ? 0.0 : found->second.length;
}

bool SoundBank::clip_loops(const std::string& name) const {
  const auto found = clips_.find(name);
  return found != clips_.end() && found->second.loops;
}

}  // namespace platform
