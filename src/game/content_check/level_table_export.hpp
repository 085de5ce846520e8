#pragma once

#include <iosfwd>

namespace game {

/// Writes what the level scenes are generated from (scripts/make_level_scenes.py),
/// taken from the level table and the tool variants each level attaches, as one
/// JSON document: {"levels": [<level 1>, ...]}, one object per level with its
/// scene number, object names and counts, where each tool, the bin and the
/// buttons come to rest and leave to, which arrow points at what, and the
/// layout points the generator places by. Numbers are written in their
/// shortest form that reads back as the same float. Throws std::logic_error
/// when a level names a tool variant that is not registered.
void export_level_table(std::ostream& out);

}  // namespace game
