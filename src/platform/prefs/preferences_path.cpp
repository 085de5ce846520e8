/*
 * Appends a fixed file name to the user data folder's path.
 */
#include "platform/prefs/preferences_path.hpp"

#include "platform/io/user_folders.hpp"

namespace platform {

std::filesystem::path default_preferences_path() {
  return user_data_folder() / "preferences.sqlite3";
}

}  // namespace platform
