#include "platform/frontend/headless_runner.hpp"

#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/frontend/run_error.hpp"
#include "platform/frontend/session.hpp"

namespace platform {

int run_headless(const RunOptions& options, const GameHooks& hooks) {
  return run_reporting_faults([&] {
    Session session(options, hooks, Session::Mode::Headless);
    Engine& engine = session.engine();
    const double dt = 1.0 / options.fps;
    std::uint64_t frames = options.frames.value_or(0);
    if (options.seconds)
      frames = static_cast<std::uint64_t>(std::llround(*options.seconds * options.fps));
    for (std::uint64_t i = 0; i < frames && !engine.display().quit_requested(); ++i) {
      session.before_frame(dt);
      engine.step(dt, dt);
      session.after_frame();
    }
    return session.finish();
  });
}

}  // namespace platform
