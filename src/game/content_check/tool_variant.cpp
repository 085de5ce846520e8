/*
 * Fills the behaviour registry once, on first use, and returns that same registry from then on.
 */
#include "game/content_check/tool_variant.hpp"

#include "game/registry.hpp"

namespace game {

const platform::BehaviourRegistry& registered_behaviours() {
  static const platform::BehaviourRegistry registry = [] {
    platform::BehaviourRegistry r;
    register_behaviours(r);
    return r;
  }();
  return registry;
}

}  // namespace game
