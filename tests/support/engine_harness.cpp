/*
 * Runs an engine for tests without a window, stepping it in fixed frames of dt() and feeding it
 * input as a player would. The constructor wires log, preferences, audio and clip lengths into the
 * engine, then loads the requested scene. Pointer and key calls only queue events, so a step has
 * to follow before their effect can be checked; tap, drag and press_key do that stepping
 * themselves.
 */
#include "support/engine_harness.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/object.hpp"
#include "platform/engine/engine_config.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"

namespace test {

std::filesystem::path content_dir() {
  return POOL_CONTENT_DIR;
}

namespace {
std::filesystem::path sound_folder(const HarnessOptions& options) {
  // An explicit folder wins; otherwise the content folder is used if it holds a recipe file, and
  // failing that the game's own content, so small fixtures need no sounds.
  if (!options.sounds.empty()) return options.sounds;
  const bool has_sounds =
      std::filesystem::exists(options.content / platform::SoundBank::kRecipeFile);
  return has_sounds ? options.content : content_dir();
}
}  // namespace

EngineHarness::EngineHarness(const HarnessOptions& options) : EngineHarness(options, nullptr) {}

// The order matters: the sound bank needs audio_, and the engine's services need the store and the
// bank. The clip length callback captures this, so the harness must stay at its address while the
// engine lives.
EngineHarness::EngineHarness(const HarnessOptions& options,
                             const std::function<void(platform::Engine&)>& install)
    : audio_(options.audio != nullptr ? options.audio : &silence_), fps_(options.fps) {
  if (options.prefs == nullptr) owned_prefs_ = std::make_unique<platform::MemoryPreferenceStore>();
  prefs_ = options.prefs != nullptr ? options.prefs : owned_prefs_.get();
  sounds_ = std::make_unique<platform::SoundBank>(sound_folder(options), *audio_);
  platform::EngineServices services{.log = &log_,
                                    .prefs = prefs_,
                                    .audio = audio_,
                                    .links = nullptr,
                                    .ads = options.ads,
                                    .clip_length = [this](std::string_view clip) {
                                      return sounds_->clip_length(std::string(clip));
                                    }};
  engine_ = std::make_unique<platform::Engine>(
      platform::EngineConfig{.content_dir = options.content,
                             .seed = options.seed,
                             .screen_width = options.screen_width,
                             .screen_height = options.screen_height,
                             .language = options.language,
                             .system_languages = options.system_languages},
      services);
  // Runs before the scene loads, so whatever it sets up is there for the scene's objects. A
  // negative scene number skips loading.
  if (install) install(*engine_);
  if (options.scene >= 0) load(options.scene);
}

EngineHarness::~EngineHarness() = default;

void EngineHarness::step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->step(dt(), dt());
}

void EngineHarness::run_for(double seconds) {
  // Rounded, not truncated: 0.29 s at 100 fps multiplies to just under 29 and would otherwise lose
  // a frame.
  step(static_cast<int>(std::llround(seconds * fps_)));
}

// The condition is tested before each step and once more after the last, so a limit of 0 still
// tests it once, without stepping.
bool EngineHarness::run_until(const std::function<bool()>& done, double max_seconds) {
  const auto limit = static_cast<int>(std::llround(max_seconds * fps_));
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    step();
  }
  return done();
}

platform::GameObject& EngineHarness::object(std::string_view name) {
  platform::GameObject* o = engine_->find(name);
  if (o == nullptr) {
    ADD_FAILURE() << "no object named '" << name << "' in scene " << engine_->scene();
    // The failure is recorded without ending the test, and callers still get a valid reference to
    // work on.
    return engine_->stand_in_object();
  }
  return *o;
}

void EngineHarness::call(std::string_view object_name, std::string_view operation,
                         std::optional<int> argument) {
  object(object_name).send(operation, argument);
}

void EngineHarness::push_pointer(platform::InputEvent::Kind kind, platform::Vec2 world) {
  const platform::Vec3 s = engine_->camera().world_to_screen({world.x, world.y, 0});
  engine_->input().push({.kind = kind, .screen = {s.x, s.y}});
}

void EngineHarness::press(platform::Vec2 world) {
  push_pointer(platform::InputEvent::Kind::PointerDown, world);
}
void EngineHarness::move(platform::Vec2 world) {
  push_pointer(platform::InputEvent::Kind::PointerMove, world);
}
void EngineHarness::release(platform::Vec2 world) {
  push_pointer(platform::InputEvent::Kind::PointerUp, world);
}

void EngineHarness::tap(std::string_view object_name) {
  // The position is read once, so the release lands where the press did even if the object moves
  // in between.
  const platform::Vec3 p = object(object_name).position();
  press({p.x, p.y});
  step();
  release({p.x, p.y});
  step();
}

void EngineHarness::drag(platform::Vec2 from, platform::Vec2 to, int frames) {
  press(from);
  step();
  for (int i = 1; i <= frames; ++i) {
    // Runs from 1/frames to exactly 1: from x 0 to 4 in 4 frames, the moves go to 1, 2, 3 and 4.
    // The whole drag takes frames + 2 steps.
    const float f = static_cast<float>(i) / static_cast<float>(frames);
    move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    step();
  }
  release(to);
  step();
}

void EngineHarness::key_down(platform::InputEvent::Key key, bool shift) {
  engine_->input().push({.kind = platform::InputEvent::Kind::KeyDown, .key = key, .shift = shift});
}

void EngineHarness::key_up(platform::InputEvent::Key key) {
  engine_->input().push({.kind = platform::InputEvent::Kind::KeyUp, .key = key});
}

void EngineHarness::press_key(platform::InputEvent::Key key, bool shift) {
  key_down(key, shift);
  step();
  key_up(key);
  step();
}

}  // namespace test
