// The one list of the game's behaviour classes, by the names that scene
// files and run-time attach, find and remove use.
#include "game/registry.hpp"

#include "game/effects/attention_effects.hpp"
// Level controller headers.
// Tool headers.
#include "platform/core/behaviour_registry.hpp"

namespace game {

void register_behaviours(platform::BehaviourRegistry& registry) {
  // Attention effects.
  registry.add<ScaleBtnEffect>("ScaleBtnEffect");
  registry.add<ButtonEffect>("ButtonEffect");
  registry.add<DownArrowEffect>("DownArrowEffect");
  registry.add<LeftArrowEffect>("LeftArrowEffect");
  // Level controllers.
  // Tools.
}

}  // namespace game
