#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

/// The longest run a flag may ask for, in game or real seconds: a day, far
/// beyond any test or tool, so that every run ends.
inline constexpr double kLongestRunSeconds = 86400;
/// The most frames a run may ask for: that day at the highest frame rate.
inline constexpr std::uint64_t kMostFrames = 86'400'000;
/// The highest frame rate of a headless run.
inline constexpr int kHighestFps = 1000;
/// The widest and tallest view, in pixels: an 8K display. A screenshot's
/// canvas and its sprites grow with the square of it.
inline constexpr int kLargestViewSide = 8192;

struct ViewSize {
  int width = 0;
  int height = 0;
};

/// "WIDTHxHEIGHT" in pixels, each side from 1 to kLargestViewSide, nothing
/// before or after; none otherwise.
[[nodiscard]] std::optional<ViewSize> parse_view_size(std::string_view text);

/// Checks of flag values, as CLI11 validators whose messages say what is
/// expected (CLI11's own range check lets "nan" through).
[[nodiscard]] CLI::Validator seconds_up_to(double most);
[[nodiscard]] CLI::Validator whole_number_up_to(std::uint64_t most);
[[nodiscard]] CLI::Validator view_size();

}  // namespace app
