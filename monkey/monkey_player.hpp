#pragma once

#include <cstdint>
#include <deque>
#include <random>

#include "platform/engine/input_driver.hpp"
#include "platform/input/input.hpp"
#include "platform/math/vec.hpp"

namespace monkey {

/// Plays the game with seeded random pointer and key events, the way a
/// toddler at a tablet might: taps near buttons and other things that take a
/// press, drags, long holds, bursts of events in one frame, stray taps
/// anywhere and the back key. It looks at the live scene to aim, so its taps
/// follow the buttons as they come and go. The same seed plays the same
/// events on the same scene.
class MonkeyPlayer : public platform::InputDriver {
 public:
  explicit MonkeyPlayer(std::uint32_t seed) : random_(seed) {}

  void before_frame(platform::Engine& engine) override;
  /// Events pushed so far.
  [[nodiscard]] std::uint64_t events() const { return events_; }

 private:
  struct Planned {
    int wait_frames;  ///< frames after the previous planned event
    platform::InputEvent event;
  };

  void plan(platform::Engine& engine);
  void plan_tap(platform::Vec2 at, int hold_frames);
  void plan_drag(platform::Vec2 from, platform::Vec2 to, int steps, bool release);
  void plan_burst(platform::Engine& engine);
  void plan_back_key();
  void pointer(platform::InputEvent::Kind kind, platform::Vec2 screen, int wait_frames);
  /// A screen point near something that takes a press, or anywhere when
  /// the scene has nothing pressable.
  platform::Vec2 near_target(platform::Engine& engine);
  platform::Vec2 anywhere(platform::Engine& engine);
  int frames(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  float between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
  }

  std::mt19937 random_;
  std::deque<Planned> planned_;
  int pause_frames_ = 0;  ///< frames to wait before the next gesture
  std::uint64_t events_ = 0;
};

}  // namespace monkey
