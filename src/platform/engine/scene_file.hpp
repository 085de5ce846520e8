#pragma once

#include <filesystem>
#include <string>

#include "platform/core/scene_loader.hpp"

namespace platform {

class Texts;

/// The scene file of a scene number: content/scenes/NN_<name>.json, where NN
/// is the number in two digits. Throws ContentError when there is none.
std::filesystem::path scene_file_path(const std::filesystem::path& content_dir, int number);

/// Makes a scene from its file under the tree's content folder: prefabs
/// instanced with their overrides, components, behaviours and their fields
/// (the tree runs the behaviours' creation steps once all exist). Throws
/// ContentError (file, object, field) for a malformed file, leaving what was
/// created to the next unload.
///
/// A text names its words by catalogue id ("text": {"id": "menu.title"}),
/// shown in the language of `texts`; "text" holds words that are the same in
/// every language (digits, "+10").
class SceneFileLoader final : public SceneLoader {
 public:
  void use_texts(const Texts& texts) { texts_ = &texts; }
  void load(SceneTree& tree, int number) override;
  void load_named(SceneTree& tree, const std::string& file_name) override;

 private:
  const Texts* texts_ = nullptr;
};

}  // namespace platform
