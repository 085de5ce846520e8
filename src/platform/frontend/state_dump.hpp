#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class Engine;

/// The whole visible state of a run as one JSON document (format in the README):
/// the scene number, frame and time, every object of the loaded scenes, and
/// the game's state reports.
std::string dump_state(Engine& engine);
/// Writes dump_state to a file; the reason when it cannot.
[[nodiscard]] std::optional<std::string> write_state_dump(Engine& engine,
                                                          const std::filesystem::path& file);

}  // namespace platform
