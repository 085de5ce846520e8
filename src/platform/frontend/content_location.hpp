#pragma once

#include <filesystem>

namespace platform {

/// Where a program looks for the game's content when no folder is given.
struct ContentSearch {
  std::filesystem::path program_dir;         ///< the folder of the running program's file
  std::filesystem::path installed_relative;  ///< the installed content, relative to program_dir
  std::filesystem::path build_dir;           ///< the folder the build wrote the program to
  std::filesystem::path build_content_dir;   ///< the content that build runs on
};

/// The installed content (`program_dir / installed_relative`) when it is there;
/// else, for a program run from the build tree it was built in, that build's
/// content. Otherwise the installed path all the same, so that the error on
/// loading names where the content was expected. A copy of the program taken
/// out of its build tree never falls back to the build's content.
[[nodiscard]] std::filesystem::path find_content_dir(const ContentSearch& search);

/// find_content_dir for this program: its own file (read from /proc/self/exe),
/// the install layout and the build it came from. Where the program's file
/// cannot be read, the build's content.
[[nodiscard]] std::filesystem::path default_content_dir();

}  // namespace platform
