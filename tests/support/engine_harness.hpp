#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/sound_bank.hpp"
#include "platform/base/log.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/prefs/preference_store.hpp"

namespace test {

/// Where the project's own content lives.
std::filesystem::path content_dir();

struct HarnessOptions {
  int scene = -1;  ///< scene to load at once; -1 loads nothing
  std::filesystem::path content = content_dir();
  platform::PreferenceStore* prefs = nullptr;  ///< null: a fresh memory store
  platform::AudioBackend* audio = nullptr;     ///< null: silence
  platform::AdService* ads = nullptr;          ///< null: the engine's simulated network
  int fps = 60;
  std::uint32_t seed = 1;
  /// The screen's size in pixels.
  int screen_width = 1280;
  int screen_height = 720;
  /// Folder whose sounds/recipes.json makes the clips; empty: `content`, or
  /// the game's own content when `content` has no sounds (a fixture folder
  /// that holds only scenes).
  std::filesystem::path sounds = {};
  /// The language the run names (as --lang does); empty: the setting, else `system_languages`.
  std::string language = {};
  std::vector<std::string> system_languages = {};
};

/// Boots the engine headless, without the game, and drives it the way a
/// player does: pointer and key events go through the input queue and take
/// effect in the next frame.
class EngineHarness {
 public:
  explicit EngineHarness(const HarnessOptions& options = {});
  ~EngineHarness();

  platform::Engine& engine() { return *engine_; }
  platform::PreferenceStore& prefs() { return *prefs_; }
  [[nodiscard]] double dt() const { return 1.0 / fps_; }

  void load(int scene) { engine_->load_scene_now(scene); }
  void step(int frames = 1);
  /// Steps whole frames until `seconds` of game time have passed.
  void run_for(double seconds);
  /// Steps until `done` holds (true) or `max_seconds` pass (false).
  bool run_until(const std::function<bool()>& done, double max_seconds);

  /// The object of that name; a missing one fails the test.
  platform::GameObject& object(std::string_view name);
  /// The live behaviour of a class on an object, or null.
  template <class T>
  T* behaviour(std::string_view object_name) {
    return object(object_name).find<T>();
  }
  /// Calls an operation by name on the object's behaviours.
  void call(std::string_view object_name, std::string_view operation,
            std::optional<int> argument = std::nullopt);

  // Pointer in world coordinates (queued for the next frame).
  void press(platform::Vec2 world);
  void move(platform::Vec2 world);
  void release(platform::Vec2 world);
  /// Press and release on the object's position, one frame each.
  void tap(std::string_view object_name);
  /// Presses at `from`, moves in `frames` even steps to `to` (one frame each), releases.
  void drag(platform::Vec2 from, platform::Vec2 to, int frames = 10);
  // Keys (queued for the next frame); the back key unless another is named.
  void key_down(platform::InputEvent::Key key = platform::InputEvent::Key::Escape,
                bool shift = false);
  void key_up(platform::InputEvent::Key key = platform::InputEvent::Key::Escape);
  /// Presses and releases a key, one frame each.
  void press_key(platform::InputEvent::Key key, bool shift = false);

  [[nodiscard]] bool logged(std::string_view text) const { return log_.contains(text); }
  [[nodiscard]] const std::vector<std::string>& log_lines() const { return log_.lines(); }

 protected:
  /// `install` registers behaviour classes after the engine is made and
  /// before the first scene loads.
  EngineHarness(const HarnessOptions& options,
                const std::function<void(platform::Engine&)>& install);

 private:
  void push_pointer(platform::InputEvent::Kind kind, platform::Vec2 world);

  platform::Log log_;
  std::unique_ptr<platform::PreferenceStore> owned_prefs_;
  platform::PreferenceStore* prefs_;
  platform::SilentAudio silence_;
  platform::AudioBackend* audio_;
  std::unique_ptr<platform::SoundBank> sounds_;
  std::unique_ptr<platform::Engine> engine_;
  int fps_;
};

}  // namespace test
