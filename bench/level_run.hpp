#pragma once
// A level of the game run headless the way the program runs it: the game
// installed on an engine, silent audio with the real clip lengths, the
// built-in player at the controls.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/autoplay/autoplayer.hpp"
#include "game/game.hpp"
#include "platform/audio/audio_backend.hpp"
#include "platform/audio/sound_bank.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/engine_config.hpp"

namespace bench {

inline constexpr int kLevel1Scene = 3;
inline constexpr double kStep = 1.0 / 60.0;

class LevelRun {
 public:
  LevelRun(int scene, int width, int height)
      : sounds_(POOL_CONTENT_DIR, audio_),
        engine_({.content_dir = POOL_CONTENT_DIR, .screen_width = width, .screen_height = height},
                {.audio = &audio_, .clip_length = [this](std::string_view clip) {
                   return sounds_.clip_length(std::string(clip));
                 }}) {
    game::install(engine_);
    engine_.load_scene_now(scene);
  }

  platform::Engine& engine() { return engine_; }

  /// One frame, the built-in player's input first.
  void step() {
    player_.before_frame(engine_);
    engine_.step(kStep, kStep);
  }
  void run_for(double seconds) {
    for (double t = 0; t < seconds; t += kStep) step();
  }

 private:
  platform::SilentAudio audio_;
  platform::SoundBank sounds_;
  platform::Engine engine_;
  game::Autoplayer player_;
};

/// The median of some timings (sorts them).
inline double median(std::vector<double>& values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace bench
