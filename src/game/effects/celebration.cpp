/*
 * Fires a one-shot celebration, reachable directly or by name through the operation table.
 * Particles and sound start at once, while each direct child with a sprite gets its own scale
 * tween. The stagger lives in the tween delays, so no per-frame code is needed.
 */
#include "game/effects/celebration.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tween/tweens.hpp"

namespace game {

namespace {
constexpr float kPopSeconds = 0.5f;
/// Each picture comes this long after the one before it.
constexpr float kPopStagger = 0.12f;

/// Plays every particle system of the object and its descendants.
void burst(platform::GameObject& object) {
  if (auto* particles = object.find<platform::ParticleSystem>()) particles->play();
  for (platform::GameObject* child : object.children()) burst(*child);
}
}  // namespace

const platform::OperationTable& Celebration::operations() const {
  // Built on first use and shared by all instances; starting from the base table keeps the
  // inherited operations callable.
  static const platform::OperationTable table =
      platform::OperationTable(Behaviour::operations()).add("Celebrate", &Celebration::Celebrate);
  return table;
}

void Celebration::Celebrate() {
  if (celebrated_) return;
  celebrated_ = true;
  platform::Engine& e = engine();
  float delay = 0;
  burst(object());
  for (platform::GameObject* child : object().children()) {
    // Skipped before the delay grows, so a child without a picture leaves no gap: three pictures
    // start at 0, 0.12 and 0.24 s.
    if (child->find<platform::Sprite>() == nullptr) continue;
    e.tweens().start(*child, {.kind = platform::TweenKind::Scale,
                              .x = 1.0f,
                              .y = 1.0f,
                              .duration = kPopSeconds,
                              .delay = delay,
                              .ease = platform::Ease::OutBack});
    delay += kPopStagger;
  }
  if (auto* cheer = object().find<platform::AudioSource>()) cheer->play();
}

}  // namespace game
