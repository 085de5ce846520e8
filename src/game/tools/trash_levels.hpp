#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/level_data/level_data.hpp"
#include "game/state/scene_numbers.hpp"

namespace platform {
class GameObject;
}  // namespace platform

namespace game {

/// One level's trash: how its pieces are named and tagged, where the bin
/// accepts them, and the controller operation that drops them in. The names,
/// the count and the controller come from the level's file.
struct TrashLevel {
  std::string_view prefix{};  ///< piece k is named prefix + k, k = 1 .. count
  int count = 0;
  std::string_view tag{};
  Point arrow{};    ///< guidance arrow point over the bin
  OpenRect bin{};   ///< acceptance rectangle
  Point landing{};  ///< landing point, local to "Basket"
  int landed_sorting_order = 0;
  std::string_view controller{};  ///< the level controller's object
  /// Calls the controller's landing operation (T1Move ... T10Move).
  void (*land)(platform::GameObject& controller, platform::GameObject& piece) = nullptr;
};

/// Every level's row, level 1 first.
[[nodiscard]] const std::array<TrashLevel, kLevelCount>& trash_levels();

/// The level whose piece names include `name`, or none.
[[nodiscard]] const TrashLevel* trash_level_of_name(std::string_view name);

/// The level whose tag is `tag`, or none.
[[nodiscard]] const TrashLevel* trash_level_of_tag(std::string_view tag);

/// The name of piece k of a level.
[[nodiscard]] std::string trash_piece_name(const TrashLevel& level, int k);

}  // namespace game
