#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "game/level_data/cleaning_tool.hpp"
#include "game/level_data/level_data.hpp"

namespace game {

/// Writes what the level scenes are generated from (scripts/make_level_scenes.py),
/// taken from the level table and the tool variants each level attaches, as one
/// JSON document: {"levels": [<level 1>, ...]}, one object per level with its
/// scene number, object names and counts, where each tool, the bin and the
/// buttons come to rest and leave to, which arrow points at what, and the
/// layout points the generator places by, and the stages of cleaning tools
/// beyond the seven it plays, if any (added_stages_entry). Numbers are written in their
/// shortest form that reads back as the same float. Throws std::logic_error
/// when a level names a tool variant that is not registered.
void export_level_table(std::ostream& out);

/// A level's "added_stages" as export_level_table writes them (a level with
/// none has no such key), its tools found among `tools`: one object per visit,
/// {"name", "prefab", "picture", "dirt_prefab", "dirt": {"prefix", "count"},
/// "head", "button_name", "hint", "click" (the button's operation to the
/// controller), "sound", "at" (where the tool comes in to), "parked" (where it
/// leaves to), "button" (where its stage button leaves to)}. A visit of a tool
/// not among `tools` is {"name", "unknown": true}: the scene generator leaves
/// it out and the content check names it.
[[nodiscard]] std::string added_stages_entry(const LevelData& data,
                                             std::span<const CleaningTool> tools);

}  // namespace game
