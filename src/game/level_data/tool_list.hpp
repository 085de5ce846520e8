#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/level_data/cleaning_tool.hpp"

namespace game {

/// The cleaning tools that bring a stage of their own, by name. A level plays
/// one by listing a visit of it in its `added_stages`. The ten levels play
/// the seven stages of the shared design only, so the list is empty; a new
/// tool is one row here (docs/architecture.md, "A tool").
inline constexpr std::array<CleaningTool, 0> kCleaningTools{};

/// The tool of that name among `tools`, or none.
[[nodiscard]] constexpr const CleaningTool* cleaning_tool(std::span<const CleaningTool> tools,
                                                          std::string_view name) {
  for (const CleaningTool& tool : tools) {
    if (tool.name == name) return &tool;
  }
  return nullptr;
}

/// The tool of that name, or none.
[[nodiscard]] constexpr const CleaningTool* cleaning_tool(std::string_view name) {
  return cleaning_tool(kCleaningTools, name);
}

}  // namespace game
