#pragma once

#include <filesystem>

namespace platform {

class SceneTree;

/// Draws the engine's current frame with SDL's software renderer (no window,
/// no display needed) into a picture of `width` x `height` pixels, the view
/// centred in it between bars as the window shows it, and writes it as a PNG.
/// Returns false, with a log line, when it cannot.
bool save_screenshot(SceneTree& tree, const std::filesystem::path& file, int width, int height);

}  // namespace platform
