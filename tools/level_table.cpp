// pool-level-table: writes the level table as the scene generator reads it
// (scripts/make_level_scenes.py runs this program).
#include <exception>
#include <iostream>

#include "game/content_check/level_table_export.hpp"

int main() {
  try {
    game::export_level_table(std::cout);
  } catch (const std::exception& e) {
    std::cerr << "pool-level-table: " << e.what() << '\n';
    return 1;
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}
