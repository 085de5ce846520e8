/*
 * Sways a sprite about its rest position and decides anew each frame, by whether the parent has a
 * collider, if it is shown. When it is not, alpha drops to 0 and the pose stays as it was.
 */
#include "game/effects/stink_lines.hpp"

#include <cmath>
#include <numbers>

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/time/game_time.hpp"

namespace game {

namespace {
constexpr float kShownAlpha = 0.9f;
constexpr float kRiseHeight = 0.05f;
constexpr float kSwayDegrees = 6;
constexpr double kSwaySeconds = 1.3;
}  // namespace

void StinkLines::start() {
  // Recorded before the first update, which offsets from it; offsetting from the current position
  // would let the sway add up.
  rest_ = object().local_position();
  update();
}

void StinkLines::update() {
  platform::GameObject& self = object();
  auto* sprite = self.find<platform::Sprite>();
  if (sprite == nullptr) return;
  const platform::GameObject* piece = self.parent();
  const bool lying = piece != nullptr && piece->find<platform::Collider>() != nullptr;
  sprite->color = platform::Color::white(lying ? kShownAlpha : 0);
  if (!lying) return;
  // One cycle lasts 1.3 s: at 0.325 s the sine is 1, giving 0.05 units up and a 6 degree tilt.
  const double phase = engine().time().time / kSwaySeconds * 2 * std::numbers::pi;
  const auto wave = static_cast<float>(std::sin(phase));
  self.set_local_position({rest_.x, rest_.y + kRiseHeight * wave, rest_.z});
  self.set_local_rotation({0, 0, kSwayDegrees * wave});
}

}  // namespace game
