/*
 * Gathers the functions that list a level's needs into one table, built on the first call and
 * handed out by reference from then on.
 */
#include "game/content_check/added_stage_requirements.hpp"
#include "game/content_check/level_requirements.hpp"
#include "game/content_check/requirement.hpp"
#include "game/content_check/tool_requirements.hpp"

namespace game {

const std::vector<RequirementProvider>& requirement_providers() {
  static const std::vector<RequirementProvider> providers = {
      level_requirements,
      tool_requirements,
      [](int level) { return added_stage_requirements(level); },
  };
  return providers;
}

}  // namespace game
