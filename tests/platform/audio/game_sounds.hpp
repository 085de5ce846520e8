#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace audio_test {

/// A sound the game plays by name, and how long one round of it may sensibly last
/// (the music a minute, before its tune repeats itself).
struct GameSound {
  std::string_view name;
  double shortest_seconds;
  double longest_seconds;
  bool loops;
};

inline constexpr std::array<GameSound, 19> kGameSounds = {{
    {"bgS", 60.0, 60.0, true},       {"scanTick", 0.01, 0.05, false},
    {"click", 0.02, 0.2, false},     {"button", 0.02, 0.2, false},
    {"task", 0.5, 2.5, false},       {"taskUp1", 0.3, 2.5, false},
    {"taskUp2", 0.3, 2.5, false},    {"task1", 0.3, 2.5, false},
    {"task2", 0.3, 2.5, false},      {"task3", 0.3, 2.5, false},
    {"task4", 0.3, 2.5, false},      {"task5", 0.3, 2.5, false},
    {"cheer", 1.0, 3.0, false},      {"trashS", 0.15, 1.0, false},
    {"MopSound", 0.8, 1.2, true},    {"poolS", 0.2, 1.5, false},
    {"PumpSound", 2.5, 3.5, false},  {"VaccumeSound", 1.5, 2.5, true},
    {"WaterSound", 3.5, 4.5, false},
}};

inline std::filesystem::path shipped_recipe_file() {
  return std::filesystem::path(POOL_CONTENT_DIR) / "sounds" / "recipes.json";
}

}  // namespace audio_test
