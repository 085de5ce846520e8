// The frame loop: the one place that fixes the order of a frame's phases
// (listed on Engine in engine.hpp).
#include "platform/ads/ad_service.hpp"
#include "platform/core/engine.hpp"
#include "platform/input/focus.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/tween/tweens.hpp"

namespace platform {

void Engine::step(double dt, double real_dt) {
  time_.frame += 1;
  time_.delta = dt;
  time_.time += dt;
  time_.real_delta = real_dt;
  time_.real_time += real_dt;

  run_input();                                   // 1
  physics_->step();                              // 2
  run_start_ups();                               // 3
  run_updates();                                 // 4
  scheduler_->run_due();                         // 5
  ads_->run_frame(time_);                        // 5
  tweens_->update(dt);                           // 6
  particles_->simulate(static_cast<float>(dt));  // 6
  scheduler_->run_end_of_frame();                // 7
  run_removals();                                // 8
  run_scene_change();                            // 9
}

void Engine::run_input() {
  const auto deliver = [this](const InputEvent& event) {
    input_.apply(event);
    // A full-screen ad takes the taps meant for it: no press reaches the game
    // under it (moves and releases still end a drag begun before it came).
    if (event.kind == InputEvent::Kind::PointerDown && ads_->cover()) return;
    pointer_->handle(event);
  };
  for (const InputEvent& event : input_.begin_frame()) {
    if (input_observer_) input_observer_(event, time_);
    deliver(event);
  }
  // The keys' pointer events are not observed: a recording keeps the keys,
  // and replaying them makes the same pointer events again.
  focus_->step(time_.delta, deliver);
  pointer_->drag();
}

}  // namespace platform
