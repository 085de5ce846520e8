#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace platform::content {

/// Expands prefab instances in an object definition (and its children):
/// {"prefab": "mop", ...} starts from content/prefabs/mop.json, then applies
/// the instance's own keys as a JSON merge patch, then "child_overrides"
/// ({"<child name>": {patch}}) to the named children, then appends
/// "added_children" (a list of objects, which may be prefab instances too)
/// after the prefab's own children. Prefabs may use prefabs; a cycle is a
/// content error.
nlohmann::json expand_prefabs(const nlohmann::json& definition,
                              const std::filesystem::path& content_dir, const std::string& file);

}  // namespace platform::content
