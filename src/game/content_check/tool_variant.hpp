#pragma once

#include <memory>
#include <string_view>

#include "platform/core/behaviour.hpp"
#include "platform/core/behaviour_registry.hpp"

namespace game {

/// Every behaviour class of the game, registered once for the tools that read
/// the tool variants' values without a running scene.
[[nodiscard]] const platform::BehaviourRegistry& registered_behaviours();

/// The tool variant a level attaches, made from its registered name so that
/// the reader sees the same values the variant uses in play; null when the
/// name is not a variant of `Tool`.
template <class Tool>
std::unique_ptr<Tool> tool_variant(std::string_view class_name) {
  std::unique_ptr<platform::Behaviour> made = registered_behaviours().create(class_name);
  if (dynamic_cast<Tool*>(made.get()) == nullptr) return nullptr;
  return std::unique_ptr<Tool>(static_cast<Tool*>(made.release()));
}

}  // namespace game
