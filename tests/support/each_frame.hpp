#pragma once

#include <functional>
#include <utility>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"

namespace test {

/// Runs a test's function in the per-frame phase of every frame: after the
/// frame's input, physics and start-ups, before its delayed calls and tweens.
/// So it sees where the last frame's tweens left an object, and where this
/// frame's pointer handling put it, before any tween moves it on.
class EachFrame final : public platform::Behaviour {
 public:
  void update() override {
    if (look) look();
  }

  std::function<void()> look;
};

/// Attaches one to a new object of the loaded scene; it first looks in the next frame.
inline EachFrame& each_frame(platform::Engine& engine, std::function<void()> look) {
  auto& probe = engine.create_object("EachFrame").add<EachFrame>();
  probe.look = std::move(look);
  return probe;
}

}  // namespace test
