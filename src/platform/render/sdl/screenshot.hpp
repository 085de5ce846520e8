#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class Engine;

/// Draws the engine's current frame at the camera's screen size with SDL's
/// software renderer (no window, no display needed) and writes it as a PNG.
/// Returns the reason when it cannot.
[[nodiscard]] std::optional<std::string> save_screenshot(Engine& engine,
                                                         const std::filesystem::path& file);

}  // namespace platform
