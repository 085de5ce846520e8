#pragma once

#include <iosfwd>
#include <span>
#include <vector>

#include "game/content_check/requirement.hpp"
#include "game/level_data/cleaning_tool.hpp"
#include "game/level_data/level_data.hpp"
#include "game/level_data/tool_list.hpp"

namespace game {

/// What the stages a level adds to the seven (`LevelData::added_stages`) need
/// in its scene, each from its tool's row among `tools`: the tool with its
/// head child, whose trigger cleans; its stage button, whose tap sends the
/// tool's click operation to the controller; each spot of its dirt; its
/// picture on the hint card; and its sound. A visit of a tool not among
/// `tools` needs nothing here (check_added_tools names it).
[[nodiscard]] std::vector<Requirement> added_stage_requirements(
    const LevelData& data, std::span<const CleaningTool> tools = kCleaningTools);

/// The requirements of a level (1 to 10) of the level table, for the content check.
[[nodiscard]] std::vector<Requirement> added_stage_requirements(int level);

/// Writes one line for each of the level's added stages whose tool is not
/// among `tools`, naming the level and the tool, and returns their number.
int check_added_tools(const LevelData& data, std::ostream& out,
                      std::span<const CleaningTool> tools = kCleaningTools);

}  // namespace game
