#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.hpp"

namespace platform {

class TaskRunner;
template <class T>
class OnceTask;

/// Every sound of the game, made from the recipes in the content folder at
/// the device's sample rate, and the audio the game plays through: it stands
/// in front of the device. With a task runner the clips are synthesised on
/// its workers, longest first, from the first frame on (before it the workers
/// make the first frame's pictures), so that the window does not wait for
/// them. A sound asked for before its clip is ready waits for it (its clip
/// goes to the front of the workers' queue if none has begun it) and starts,
/// whole, in the first frame its clip is there: no sound is dropped or cut
/// short, and the game never waits for one.
class SoundBank final : public AudioBackend {
 public:
  /// The recipe file, relative to the content folder.
  static constexpr const char* kRecipeFile = "sounds/recipes.json";

  /// Throws ContentError when the recipe file is missing or malformed.
  /// Without `tasks` every clip is made and handed to the device here.
  SoundBank(const std::filesystem::path& content_dir, AudioBackend& device,
            TaskRunner* tasks = nullptr);
  /// Gives up the clips no worker has begun.
  ~SoundBank() override;
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  /// Seconds the clip plays for one round; 0 for an unknown name.
  [[nodiscard]] double clip_length(const std::string& name) const;
  /// Whether the clip is made to repeat; false for an unknown name.
  [[nodiscard]] bool clip_loops(const std::string& name) const;
  /// Hands the device the clips finished so far and starts the sounds that
  /// waited for them. Call it from the thread that plays sounds, once a frame.
  void hand_over_finished();
  /// Whether the device has every clip (none is still being made).
  [[nodiscard]] bool all_handed_over() const;

  // AudioBackend: the device's, each clip made ready before it plays.
  void add_clip(const std::string& name, ClipSamples samples) override;
  Voice play(const std::string& name, bool loop) override;
  void stop(Voice voice) override;
  void set_paused(bool paused) override { device_.set_paused(paused); }
  [[nodiscard]] int sample_rate() const override { return device_.sample_rate(); }
  [[nodiscard]] bool audible() const override { return device_.audible(); }
  void set_muted(bool muted) override { device_.set_muted(muted); }
  [[nodiscard]] bool muted() const override { return device_.muted(); }

 private:
  using Synthesis = OnceTask<ClipSamples>;
  struct ClipInfo {
    double length = 0;
    bool loops = false;
    std::shared_ptr<Synthesis> making;  ///< until the device has the clip
  };
  /// A sound asked for before its clip was made.
  struct Waiting {
    Voice voice;
    std::string clip;
    bool loop;
  };
  /// The voices the bank gives waiting sounds: below kNoVoice, never a device's.
  static constexpr Voice kFirstWaitingVoice = kNoVoice - 1;

  void hand_over(const std::string& name, ClipInfo& clip);
  void start_waiting();

  AudioBackend& device_;
  TaskRunner* tasks_;
  std::map<std::string, ClipInfo> clips_;
  std::vector<std::string> to_post_;  ///< clips not yet handed to the workers, in order
  std::vector<Waiting> waiting_;
  std::map<Voice, Voice> started_;  ///< waiting voices since started, to their device voices
  Voice next_waiting_voice_ = kFirstWaitingVoice;
};

}  // namespace platform
