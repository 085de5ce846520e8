#include <array>

#include "game/autoplay/plans.hpp"
#include "game/autoplay/scene_view.hpp"
#include "platform/engine/engine.hpp"

namespace game {

namespace {
// The buttons a child taps to move the level on, most urgent first. The hint
// button is left alone: it only covers the pool for a while.
constexpr std::array<const char*, 6> kButtons{"Next", "Pipe", "Pump", "Btn1", "Btn2", "Btn3"};
}  // namespace

std::optional<Gesture> plan_tap(platform::Engine& engine, SceneObjects /*objects*/) {
  for (const char* name : kButtons) {
    platform::GameObject* button = engine.find(name);
    if (button == nullptr || !tap_enabled(*button)) continue;
    if (auto at = press_point(engine, *button)) return Gesture().tap(*at);
  }
  return std::nullopt;
}

}  // namespace game
