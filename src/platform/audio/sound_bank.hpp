#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/audio/audio_backend.hpp"

namespace platform {

/// Every sound of the game, made from the recipes in the content folder and
/// handed to the backend at its sample rate.
class SoundBank {
 public:
  /// The recipe file, relative to the content folder.
  static constexpr const char* kRecipeFile = "sounds/recipes.json";

  /// Throws ContentError when the recipe file is missing or malformed.
  SoundBank(const std::filesystem::path& content_dir, AudioBackend& backend);

  /// Seconds the clip plays for one round; 0 for an unknown name.
  [[nodiscard]] double clip_length(const std::string& name) const;
  /// Whether the clip is made to repeat; false for an unknown name.
  [[nodiscard]] bool clip_loops(const std::string& name) const;

 private:
  struct ClipInfo {
    double length = 0;
    bool loops = false;
  };
  std::map<std::string, ClipInfo> clips_;
};

}  // namespace platform
