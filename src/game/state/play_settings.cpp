/*
 * Moves the grown-ups' settings between the preference store and the running game. Readers turn
 * stored integers into usable values, replacing bad ones with defaults; the scanning setters
 * change the focus and the store together, while the clock pace is only stored and read back.
 */
#include "game/state/play_settings.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/input/focus.hpp"
#include "platform/prefs/preference_store.hpp"

namespace game {

namespace {
constexpr int kOn = 1;
constexpr int kOff = 0;
constexpr double kMsPerSecond = 1000.0;

/// The game seconds of one clock step at each pace (none: no limit).
constexpr std::array<std::optional<double>, kClockPaceCount> kStepSeconds = {1.0, 1.5, 2.0,
                                                                             std::nullopt};

void apply_scan_period(platform::Engine& engine, int ms) {
  // Dividing by a double keeps the half seconds: 1500 ms becomes 1.5, not 1.
  engine.focus().set_scan_seconds(ms / kMsPerSecond);
}
}  // namespace

std::optional<double> clock_step_seconds(ClockPace pace) {
  // The enum's number is the index, so the table must keep the order of ClockPace; at() throws for
  // a number outside it.
  return kStepSeconds.at(static_cast<std::size_t>(pace));
}

bool scanning_stored(platform::PreferenceStore& prefs) {
  return prefs.get_int(kScanningKey) == kOn;
}

int scan_period_ms(platform::PreferenceStore& prefs) {
  const int ms = prefs.get_int(kScanPeriodKey);
  // Both ends are allowed: 1000 and 5000 pass, while 999 or an absent key's 0 gives 1500.
  const bool valid = ms >= kScanPeriodMinMs && ms <= kScanPeriodMaxMs;
  return valid ? ms : kScanPeriodDefaultMs;
}

ClockPace clock_pace(platform::PreferenceStore& prefs) {
  const int stored = prefs.get_int(kClockPaceKey);
  const bool valid = stored >= 0 && stored < kClockPaceCount;
  // The range is checked before the cast, so a damaged stored number cannot reach the table lookup
  // in clock_step_seconds.
  return valid ? static_cast<ClockPace>(stored) : ClockPace::Normal;
}

void set_scanning(platform::Engine& engine, bool on) {
  engine.focus().set_scanning(on);
  engine.prefs().set_int(kScanningKey, on ? kOn : kOff);
}

void set_scan_period_ms(platform::Engine& engine, int ms) {
  // Unlike reading, setting moves a value to the nearest limit: 700 is kept as 1000, not as the
  // default 1500.
  const int kept = std::clamp(ms, kScanPeriodMinMs, kScanPeriodMaxMs);
  apply_scan_period(engine, kept);
  engine.prefs().set_int(kScanPeriodKey, kept);
}

void set_clock_pace(platform::PreferenceStore& prefs, ClockPace pace) {
  prefs.set_int(kClockPaceKey, static_cast<int>(pace));
}

void apply_play_settings(platform::Engine& engine) {
  engine.focus().set_scanning(scanning_stored(engine.prefs()));
  apply_scan_period(engine, scan_period_ms(engine.prefs()));
}

}  // namespace game
