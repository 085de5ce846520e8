/*
 * Replaces prefab references in an object definition with the contents of the prefab files, so
 * that the scene builder sees plain objects. expand loads the named file, expands it in turn, then
 * lays the instance's own keys, child overrides and added children over it, in that order. expand
 * and expand_children call each other down the tree, sharing one chain of the prefabs now being
 * expanded.
 */
#include "platform/engine/detail/prefabs.hpp"

#include <system_error>
#include <vector>

#include "platform/content/detail/json_values.hpp"

namespace platform::content {

namespace {

// Must accept a value of any kind: expand builds its error location from it before checking that
// the definition is an object.
std::string name_of(const nlohmann::json& def) {
  return def.is_object() && def.contains("name") && def["name"].is_string()
             ? def["name"].get<std::string>()
             : std::string("?");
}

nlohmann::json expand(const nlohmann::json& def, const std::filesystem::path& content_dir,
                      const std::string& file, std::vector<std::string>& chain);
// Declared ahead because expand calls it and it calls expand back for each child.
void expand_children(nlohmann::json& def, const Where& at, const std::filesystem::path& content_dir,
                     const std::string& file, std::vector<std::string>& chain);

nlohmann::json expand(const nlohmann::json& def, const std::filesystem::path& content_dir,
                      const std::string& file, std::vector<std::string>& chain) {
  const Where at{file, name_of(def)};
  if (!def.is_object()) at.fail("", "an object definition must be a JSON object");
  nlohmann::json result = def;
  if (def.contains("prefab")) {
    const std::string prefab = read_text(def["prefab"], at, "prefab");
    // The chain holds only prefabs still open: a holding b holding a fails here, while two
    // siblings may both use a.
    for (const auto& seen : chain) {
      if (seen == prefab) at.fail("prefab", "prefab '" + prefab + "' includes itself");
    }
    // A name is a file name in prefabs/: a path (absolute or with folders)
    // would reach outside it.
    if (prefab.empty() || prefab.find_first_of("/\\") != std::string::npos) {
      at.fail("prefab", "'" + prefab + "' is not a prefab name");
    }
    const auto path = content_dir / "prefabs" / (prefab + ".json");
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
      at.fail("prefab", "no prefab file " + path.string() + (error ? ": " + error.message() : ""));
    }
    chain.push_back(prefab);
    result = expand(read_json_file(path.string()), content_dir, path.string(), chain);
    chain.pop_back();
    // These three keys steer the expansion and are not object fields, so they must not reach the
    // result.
    nlohmann::json patch = def;
    patch.erase("prefab");
    patch.erase("child_overrides");
    patch.erase("added_children");
    // A merge patch goes into objects, replaces lists whole and removes keys set to null. A prefab
    // sprite {image: "x", order: 1} patched with {order: 5} keeps its image and gets order 5.
    result.merge_patch(patch);
    // Children the instance brings itself may be prefab instances too.
    if (patch.contains("children")) expand_children(result, at, content_dir, file, chain);
    if (def.contains("child_overrides")) {
      const auto& overrides = def["child_overrides"];
      if (!overrides.is_object()) at.fail("child_overrides", "expected an object");
      for (const auto& [child_name, child_patch] : overrides.items()) {
        bool found = false;
        // Only direct children are searched, and every child with that name is patched. They are
        // expanded already, so a prefab key in an override would not be followed.
        for (auto& child : result["children"]) {
          if (name_of(child) == child_name) {
            child.merge_patch(child_patch);
            found = true;
          }
        }
        if (!found) at.fail("child_overrides." + child_name, "the prefab has no such child");
      }
    }
    // Children the instance adds after the prefab's own (its "children" would replace them).
    if (def.contains("added_children")) {
      const auto& added = def["added_children"];
      if (!added.is_array()) at.fail("added_children", "expected a list of objects");
      if (!result.contains("children")) result["children"] = nlohmann::json::array();
      for (const auto& child : added) {
        result["children"].push_back(expand(child, content_dir, file, chain));
      }
    }
    return result;
  }
  expand_children(result, at, content_dir, file, chain);
  return result;
}

void expand_children(nlohmann::json& def, const Where& at, const std::filesystem::path& content_dir,
                     const std::string& file, std::vector<std::string>& chain) {
  if (!def.contains("children")) return;
  if (!def["children"].is_array()) at.fail("children", "expected a list of objects");
  for (auto& child : def["children"]) child = expand(child, content_dir, file, chain);
}

}  // namespace

nlohmann::json expand_prefabs(const nlohmann::json& definition,
                              const std::filesystem::path& content_dir, const std::string& file) {
  std::vector<std::string> chain;
  return expand(definition, content_dir, file, chain);
}

}  // namespace platform::content
