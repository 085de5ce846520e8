// The frame loop: the one place that fixes the order of a frame's phases
// (listed on Engine in engine.hpp).
#include "platform/ads/ad_service.hpp"
#include "platform/audio/audio_backend.hpp"
#include "platform/core/scheduler.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/focus.hpp"
#include "platform/input/input.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/time/game_time.hpp"
#include "platform/tween/tweens.hpp"

namespace platform {

void Engine::step(double dt, double real_dt) {
  time_->frame += 1;
  time_->real_delta = real_dt;
  time_->real_time += real_dt;
  ads_->advance_clock(time_->real_time);  // 0
  follow_ad_cover();
  if (paused_) {
    time_->delta = 0;
    give_input_to_ad();
    return;
  }
  time_->delta = dt;
  time_->time += dt;

  run_input();                                   // 1
  physics_->step();                              // 2
  run_start_ups();                               // 3
  run_updates();                                 // 4
  scheduler_->run_due();                         // 5
  ads_->hand_over_events();                      // 5
  tweens_->update(dt);                           // 6
  particles_->simulate(static_cast<float>(dt));  // 6
  scheduler_->run_end_of_frame();                // 7
  run_removals();                                // 8
  run_scene_change();                            // 9
}

void Engine::follow_ad_cover() {
  const bool covered = ads_->cover().has_value();
  if (covered == paused_) return;
  paused_ = covered;
  audio_->set_paused(covered);
  if (!covered) end_press_under_ad_ = true;
}

void Engine::give_input_to_ad() {
  for (const InputEvent& event : input_->begin_frame()) {
    if (input_observer_) input_observer_(event, *time_);
    // A tap ends where the finger lifts; the ad hears it in view fractions.
    if (event.kind == InputEvent::Kind::PointerUp) {
      ads_->tap_cover(event.screen.x / static_cast<float>(camera_->screen_width()),
                      event.screen.y / static_cast<float>(camera_->screen_height()));
    }
  }
}

void Engine::run_input() {
  if (end_press_under_ad_) {
    // The finger that was down when the ad came up lifted on the ad: the
    // game hears its press end, without a tap, and no key stays held.
    end_press_under_ad_ = false;
    input_->cancel();
    pointer_->cancel();
  }
  // While a full-screen ad covers the game the frame never gets here (step
  // 0), so every event delivered now is meant for the game.
  const auto deliver = [this](const InputEvent& event) {
    input_->apply(event);
    pointer_->handle(event);
  };
  for (const InputEvent& event : input_->begin_frame()) {
    if (input_observer_) input_observer_(event, *time_);
    deliver(event);
  }
  // The keys' pointer events are not observed: a recording keeps the keys,
  // and replaying them makes the same pointer events again.
  focus_->step(time_->delta, deliver);
  pointer_->drag();
}

}  // namespace platform
