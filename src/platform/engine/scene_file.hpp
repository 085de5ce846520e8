#pragma once

#include <filesystem>
#include <string>

#include "platform/core/scene_loader.hpp"

namespace platform {

/// The scene file of a scene number: content/scenes/NN_<name>.json, where NN
/// is the number in two digits. Throws ContentError when there is none.
std::filesystem::path scene_file_path(const std::filesystem::path& content_dir, int number);

/// Makes a scene from its file under the tree's content folder: prefabs
/// instanced with their overrides, components, behaviours and their fields
/// (the tree runs the behaviours' creation steps once all exist). Throws
/// ContentError (file, object, field) for a malformed file, leaving what was
/// created to the next unload.
class SceneFileLoader final : public SceneLoader {
 public:
  void load(SceneTree& tree, int number) override;
  void load_named(SceneTree& tree, const std::string& file_name) override;
};

}  // namespace platform
