#pragma once

#include <filesystem>

namespace platform {

/// Where the game keeps its preferences, following the XDG base-directory rules:
/// `$XDG_DATA_HOME/pool-cleanup/preferences.sqlite3`, with `$HOME/.local/share` in place
/// of XDG_DATA_HOME when that is unset, empty or not absolute, and the current folder
/// (a relative `pool-cleanup/preferences.sqlite3`) when HOME is unset or empty too.
[[nodiscard]] std::filesystem::path default_preferences_path();

}  // namespace platform
