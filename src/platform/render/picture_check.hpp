#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// Reads every picture a scene or prefab file of `content_dir` names (each
/// "image" in it, at any depth) and says, one line each, what is wrong with
/// each that is missing, empty or, for an SVG, not a whole document: "<file
/// naming it>: picture '<image>': <problem>". Each picture is read once,
/// however many files name it. A file that is no valid JSON is left to the
/// scene checks that read it.
[[nodiscard]] std::vector<std::string> picture_faults(const std::filesystem::path& content_dir);

}  // namespace platform
