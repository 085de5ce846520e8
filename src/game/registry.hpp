#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace game {

/// Every behaviour class of the game under the name scenes and code use.
void register_behaviours(platform::BehaviourRegistry& registry);

}  // namespace game
