#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "game/content_check/requirement.hpp"

namespace platform {
class Engine;
}

namespace game {

/// Loads every scene of `content_dir` (menus, loading screen, levels) into a scratch headless
/// engine and checks that each holds the objects and components the game's code relies on
/// (menu_requirements(), requirement_providers()). Writes one line per fault, naming the scene file
/// and the object, and returns 0 when there is none, else 1.
int check_content(const std::filesystem::path& content_dir, std::ostream& out);

/// Checks the scene loaded in `engine` against `needs` (tap and UI buttons send to the object
/// named `controller`): writes one line per unmet requirement, naming `file` and the object, and
/// returns their number.
int check_requirements(const platform::Engine& engine, const std::vector<Requirement>& needs,
                       std::string_view controller, const std::string& file, std::ostream& out);

}  // namespace game
