#pragma once

#include <filesystem>

namespace platform {

/// Where a program looks for the game's content when no folder is given.
struct ContentSearch {
  std::filesystem::path program_dir;         ///< the folder of the running program's file
  std::filesystem::path installed_relative;  ///< the installed content, relative to program_dir
  std::filesystem::path build_dir;           ///< the folder the build wrote the program to;
                                             ///< empty in a build made to be installed
  std::filesystem::path build_content_dir;   ///< the content that build runs on
};

/// The installed content (`program_dir / installed_relative`) when it is there;
/// else, for a program run from the build tree it was built in, that build's
/// content. Otherwise the installed path all the same, so that the error on
/// loading names where the content was expected. A copy of the program taken
/// out of its build tree never falls back to the build's content, and a
/// build made to be installed (no build_dir) knows no build tree at all.
[[nodiscard]] std::filesystem::path find_content_dir(const ContentSearch& search);

/// find_content_dir for this program: its own file (read from /proc/self/exe),
/// the install layout and, in a development build, the build it came from.
/// Where the program's file cannot be read, the development build's content
/// or else the content where the install was configured to put it.
[[nodiscard]] std::filesystem::path default_content_dir();

}  // namespace platform
