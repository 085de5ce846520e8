#pragma once
// The taps that take a run from the main menu into level 1, as --input reads them.

namespace test {

/// Play on the main menu, then level 1 on the selection, as a child taps them;
/// level 1 loads in frame 319.
inline constexpr const char* kWalkToLevelOne =
    R"({"frame": 120, "event": "down", "x": 3.9, "y": -2.56, "space": "world"}
{"frame": 121, "event": "up", "x": 3.9, "y": -2.56, "space": "world"}
{"frame": 150, "event": "down", "x": -3.6, "y": 0.7, "space": "world"}
{"frame": 151, "event": "up", "x": -3.6, "y": 0.7, "space": "world"}
)";

}  // namespace test
