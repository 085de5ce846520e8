#pragma once

#include <array>
#include <string_view>

namespace game {

/// The cleaning stages of a level, in the order level 1 plays them (levels 2
/// to 10 refill before they put things back), and the stage of a cleaning
/// tool beyond these seven (tool_list.hpp), whose hint is the tool's own.
enum class Stage { Trash, Mop, Net, Pump, Vacuum, Replacement, Refill, Added };

/// Each of the seven stages, and the hint card's picture of it: a child of "HintBG" that
/// the level shows while that stage is being played.
struct StagePicture {
  Stage stage;
  std::string_view hint;
};

inline constexpr std::array<StagePicture, 7> kStagePictures{{
    {Stage::Trash, "HintTrash"},
    {Stage::Mop, "HintMop"},
    {Stage::Net, "HintNet"},
    {Stage::Pump, "HintPump"},
    {Stage::Vacuum, "HintVacuum"},
    {Stage::Replacement, "HintReplace"},
    {Stage::Refill, "HintRefill"},
}};

}  // namespace game
