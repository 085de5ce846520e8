#include "platform/frontend/headless_runner.hpp"

#include <cmath>
#include <iostream>

#include "platform/content/content_error.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/frontend/input_driver.hpp"
#include "platform/frontend/session.hpp"
#include "platform/frontend/state_dump.hpp"
#include "platform/input/input_script.hpp"

namespace platform {

int run_headless(const RunOptions& options, const GameHooks& hooks) {
  try {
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
  } catch (const ContentError& e) {
    std::cerr << "pool-cleanup: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace platform
