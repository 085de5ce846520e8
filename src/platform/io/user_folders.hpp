#pragma once

#include <filesystem>

namespace platform {

/// The game's folders in the user's home, following the XDG base-directory
/// rules: the data folder is `$XDG_DATA_HOME/pool-cleanup`, with
/// `$HOME/.local/share` in place of XDG_DATA_HOME when that is unset, empty or
/// not absolute; the cache folder is `$XDG_CACHE_HOME/pool-cleanup`, with
/// `$HOME/.cache` likewise. Without a HOME either, a relative `pool-cleanup`
/// (the current folder).
[[nodiscard]] std::filesystem::path user_data_folder();
[[nodiscard]] std::filesystem::path user_cache_folder();

}  // namespace platform
