/*
 * Holds the list of per-level requirement sources, built on the first call and shared by reference
 * with every caller.
 */
#include "game/content_check/level_requirements.hpp"
#include "game/content_check/requirement.hpp"
#include "game/content_check/tool_requirements.hpp"

namespace game {

const std::vector<RequirementProvider>& requirement_providers() {
  static const std::vector<RequirementProvider> providers = {
      level_requirements,
      tool_requirements,
  };
  return providers;
}

}  // namespace game
