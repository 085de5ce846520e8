#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

/// Writes `bytes` to `file`, replacing what it held. Returns why it failed, or
/// nothing once every byte has reached the file: a full disk often shows only
/// when the last buffer is flushed, so the close is checked too.
[[nodiscard]] std::optional<std::string> write_file(const std::filesystem::path& file,
                                                    std::string_view bytes);
/// The same for bytes given in pieces, written one after another.
[[nodiscard]] std::optional<std::string> write_file(const std::filesystem::path& file,
                                                    std::span<const std::string_view> pieces);

}  // namespace platform
