#pragma once

#include <filesystem>

namespace platform {

class SceneTree;

/// The scene file of a scene number: content/scenes/NN_<name>.json, where NN
/// is the number in two digits. Throws ContentError when there is none.
std::filesystem::path scene_file_path(const std::filesystem::path& content_dir, int number);

/// Creates the objects of a scene file in the engine: prefabs instanced with
/// their overrides, components, behaviours and their fields; then runs the
/// behaviours' creation steps in order. Throws ContentError (file, object,
/// field) for a malformed file, leaving what was created to the next unload.
void load_scene_file(SceneTree& tree, const std::filesystem::path& file);

}  // namespace platform
