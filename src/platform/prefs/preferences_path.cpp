#include "platform/prefs/preferences_path.hpp"

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGameFolder = "pool-cleanup";
constexpr std::string_view kFileName = "preferences.sqlite3";

fs::path data_home() {
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored; an empty
  // path is never absolute, so this also skips an empty value.
  if (const char* xdg_data_home = std::getenv("XDG_DATA_HOME");
      xdg_data_home != nullptr && fs::path(xdg_data_home).is_absolute()) {
    return xdg_data_home;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return fs::path(home) / ".local" / "share";
  }
  return {};
}

}  // namespace

fs::path default_preferences_path() {
  return data_home() / kGameFolder / kFileName;
}

}  // namespace platform
