/*
 * Copies the parent's sprite colour, alpha included, once on awake; if the parent or either sprite
 * is missing, nothing changes.
 */
#include "game/effects/parent_tint.hpp"

#include "platform/core/object.hpp"
#include "platform/render/sprite.hpp"

namespace game {

void ParentTint::awake() {
  platform::GameObject* parent = object().parent();
  auto* own = object().find<platform::Sprite>();
  const auto* theirs = parent != nullptr ? parent->find<platform::Sprite>() : nullptr;
  if (own != nullptr && theirs != nullptr) own->color = theirs->color;
}

}  // namespace game
