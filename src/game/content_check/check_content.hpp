#pragma once

#include <filesystem>
#include <iosfwd>

namespace game {

/// Loads every scene of `content_dir` (menus, loading screen, levels) into a scratch headless
/// engine and checks that each holds the objects and components the game's code relies on
/// (menu_requirements(), requirement_providers()). Writes one line per fault, naming the scene file
/// and the object, and returns 0 when there is none, else 1.
int check_content(const std::filesystem::path& content_dir, std::ostream& out);

}  // namespace game
