#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace platform {
class Engine;
class PreferenceStore;
}  // namespace platform

namespace game {

// The settings a grown-up chooses in the grown-ups' corner, each kept in the
// preference store under a key of its own and read when the game starts. The
// store holds integers only, so each is kept as one.

/// 1: one-switch scanning is on; anything else (absent): off.
inline constexpr std::string_view kScanningKey = "ScanningOn";
/// How long the scanning focus rests on each target, in milliseconds.
inline constexpr std::string_view kScanPeriodKey = "ScanPeriodMs";
/// How the level clock runs: a `ClockPace` number; absent reads as normal.
inline constexpr std::string_view kClockPaceKey = "ClockPace";

/// The scanning focus's rest, from 1 to 5 s in half-second steps; 1.5 s
/// unless a grown-up chose otherwise.
inline constexpr int kScanPeriodMinMs = 1000;
inline constexpr int kScanPeriodMaxMs = 5000;
inline constexpr int kScanPeriodStepMs = 500;
inline constexpr int kScanPeriodDefaultMs = 1500;

/// How the level clock runs. The numbers are what the store keeps.
enum class ClockPace { Normal = 0, Slower = 1, Slowest = 2, NoLimit = 3 };
inline constexpr int kClockPaceCount = 4;

/// The game seconds one of the clock's one-second steps takes at a pace;
/// none when the clock does not run at all.
[[nodiscard]] std::optional<double> clock_step_seconds(ClockPace pace);

/// The settings as stored; a value out of range reads as the default.
[[nodiscard]] bool scanning_stored(platform::PreferenceStore& prefs);
[[nodiscard]] int scan_period_ms(platform::PreferenceStore& prefs);
[[nodiscard]] ClockPace clock_pace(platform::PreferenceStore& prefs);

/// Stores a setting and, for scanning, applies it at once.
void set_scanning(platform::Engine& engine, bool on);
void set_scan_period_ms(platform::Engine& engine, int ms);
void set_clock_pace(platform::PreferenceStore& prefs, ClockPace pace);

/// Applies the stored scanning settings to the focus; run once when the game
/// is installed. A run's own flag (`--scan`) may turn scanning on after it.
void apply_play_settings(platform::Engine& engine);

}  // namespace game
