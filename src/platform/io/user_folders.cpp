#include "platform/io/user_folders.hpp"

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGameFolder = "pool-cleanup";

/// The folder `xdg_variable` names, or `in_home` under HOME.
fs::path base_folder(const char* xdg_variable, const fs::path& in_home) {
  // The XDG rules say a relative path is invalid and must be ignored; an empty
  // path is never absolute, so this also skips an empty value.
  if (const char* xdg = std::getenv(xdg_variable); xdg != nullptr && fs::path(xdg).is_absolute()) {
    return xdg;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return fs::path(home) / in_home;
  }
  return {};
}

}  // namespace

fs::path user_data_folder() {
  return base_folder("XDG_DATA_HOME", fs::path(".local") / "share") / kGameFolder;
}

fs::path user_cache_folder() {
  return base_folder("XDG_CACHE_HOME", ".cache") / kGameFolder;
}

}  // namespace platform
