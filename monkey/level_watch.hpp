#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform {
class Engine;
}

namespace monkey {

/// Watches that a level never gets stuck: while a level scene is loaded, its
/// clock moves, or the level offers its completion buttons or the replay
/// popup. Anything else for longer than a few clock steps is a stuck level.
class LevelWatch {
 public:
  /// Looks at the frame just run; says what is wrong once a level is stuck.
  [[nodiscard]] std::optional<std::string> after_frame(platform::Engine& engine);

 private:
  int scene_ = -1;
  std::pair<int, int> clock_{-1, -1};  ///< minutes and seconds last seen
  double still_since_ = 0;             ///< game time the clock last moved
};

}  // namespace monkey
