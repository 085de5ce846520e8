#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class SceneTree;

/// Draws the engine's current frame with SDL's software renderer (no window,
/// no display needed) into a picture of `width` x `height` pixels, as a window
/// of that size shows it, and writes it as a PNG.
/// Returns the reason when it cannot.
[[nodiscard]] std::optional<std::string> save_screenshot(SceneTree& tree,
                                                         const std::filesystem::path& file,
                                                         int width, int height);

}  // namespace platform
