#include "platform/audio/sound_bank.hpp"

#include <algorithm>
#include <functional>

#include "platform/audio/sound_recipe.hpp"
#include "platform/audio/sound_synth.hpp"
#include "platform/tasks/once_task.hpp"
#include "platform/tasks/task_runner.hpp"

namespace platform {
namespace {

/// The clip of a recipe at `rate`, at its role's level in the mix.
ClipSamples make_clip(const SoundRecipe& recipe, int rate) {
  return synthesise_clip(recipe, rate, static_cast<float>(sound_role_level(recipe.role)));
}

}  // namespace

SoundBank::SoundBank(const std::filesystem::path& content_dir, AudioBackend& device,
                     TaskRunner* tasks)
    : device_(device), tasks_(tasks) {
  const int rate = device.sample_rate();
  std::vector<std::pair<std::size_t, std::string>> by_length;
  for (auto& [name, recipe] : load_sound_recipes(content_dir / kRecipeFile)) {
    // The length is known from the recipe; nobody hears a silent device, so
    // its clips are only measured, not made.
    const std::size_t samples = sample_count(recipe, rate);
    ClipInfo& clip = clips_[name];
    clip.length = static_cast<double>(samples) / rate;
    clip.loops = loops(recipe);
    if (!device.audible()) continue;
    clip.making = std::make_shared<Synthesis>(
        [recipe = std::move(recipe), rate] { return make_clip(recipe, rate); });
    by_length.emplace_back(samples, name);
  }
  if (tasks == nullptr) {
    for (auto& [name, clip] : clips_) hand_over(name, clip);
    return;
  }
  // The longest first, so that the last clip is done soonest.
  std::sort(by_length.begin(), by_length.end(), std::greater<>());
  for (auto& [samples, name] : by_length) to_post_.push_back(std::move(name));
}

SoundBank::~SoundBank() {
  for (auto& [name, clip] : clips_) {
    if (clip.making) clip.making->abandon();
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

bool SoundBank::all_handed_over() const {
  return std::none_of(clips_.begin(), clips_.end(),
                      [](const auto& named) { return named.second.making != nullptr; });
}

void SoundBank::hand_over_finished() {
  if (tasks_ == nullptr) return;  // every clip was made at the start
  // Handed to the workers from the first frame on: until then they make the
  // first frame's pictures.
  for (const std::string& name : to_post_) {
    // A clip already played has been made, and handed over, by now.
    if (auto making = clips_.at(name).making) tasks_->post([making] { making->run(); });
  }
  to_post_.clear();
  for (auto& [name, clip] : clips_) {
    if (clip.making && clip.making->done()) hand_over(name, clip);
  }
  start_waiting();
}

void SoundBank::start_waiting() {
  std::erase_if(waiting_, [this](const Waiting& w) {
    if (clips_.at(w.clip).making) return false;
    if (const Voice voice = device_.play(w.clip, w.loop); voice != kNoVoice) {
      started_[w.voice] = voice;
    }
    return true;
  });
}

void SoundBank::hand_over(const std::string& name, ClipInfo& clip) {
  if (!clip.making) return;
  device_.add_clip(name, std::move(clip.making->get()));
  clip.making.reset();
}

void SoundBank::add_clip(const std::string& name, ClipSamples samples) {
  device_.add_clip(name, std::move(samples));
}

AudioBackend::Voice SoundBank::play(const std::string& name, bool loop) {
  const auto found = clips_.find(name);
  if (found != clips_.end() && found->second.making) {
    ClipInfo& clip = found->second;
    // Ahead of everything still queued; a worker that has begun it goes on.
    if (!clip.making->done()) tasks_->post_first([making = clip.making] { making->run(); });
    if (!clip.making->done()) {
      waiting_.push_back({next_waiting_voice_, name, loop});
      return next_waiting_voice_--;
    }
    hand_over(name, clip);
  }
  return device_.play(name, loop);
}

void SoundBank::stop(Voice voice) {
  if (voice > kFirstWaitingVoice) {
    device_.stop(voice);
    return;
  }
  // A sound stopped before its clip came never starts.
  std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; });
  if (const auto started = started_.find(voice); started != started_.end()) {
    device_.stop(started->second);
    started_.erase(started);
  }
}

}  // namespace platform
