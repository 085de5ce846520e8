#pragma once

#include <filesystem>

namespace platform {

class SceneTree;

/// Draws the engine's current frame at the camera's screen size with SDL's
/// software renderer (no window, no display needed) and writes it as a PNG.
/// Returns false, with a log line, when it cannot.
bool save_screenshot(SceneTree& tree, const std::filesystem::path& file);

}  // namespace platform
