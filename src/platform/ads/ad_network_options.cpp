/*
 * Turns the option texts into settings for the simulated network. The named mode is applied to the
 * default settings first, then the two durations are written over the result if given. A bad name
 * or number throws instead of falling back to a default.
 */
#include "platform/ads/ad_network_options.hpp"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/content/content_error.hpp"

namespace platform {

namespace {

/// One way the network can behave, and what it changes in the settings.
struct NetworkMode {
  std::string_view name;
  void (*apply)(SimulatedAdSettings& settings, std::uint32_t seed);
};

// The lambdas capture nothing, so they convert to plain function pointers. This table feeds both
// the lookup and the list of names, so a mode added here appears in both.
constexpr std::array<NetworkMode, 6> kModes{{
    {"normal", [](SimulatedAdSettings&, std::uint32_t) {}},
    {"offline", [](SimulatedAdSettings& s,
                   std::uint32_t) { s.reachability = NetworkReachability::NotReachable; }},
    {"no-fill", [](SimulatedAdSettings& s, std::uint32_t) { s.no_fill = true; }},
    {"slow", [](SimulatedAdSettings& s, std::uint32_t) { s.load_seconds = s.slow_load_seconds; }},
    {"never-ready",
     [](SimulatedAdSettings& s, std::uint32_t) { s.initialization_completes = false; }},
    {"flaky", [](SimulatedAdSettings& s, std::uint32_t seed) { s.flaky_seed = seed; }},
}};

/// Seconds, 0 or more, written in full ("2", "0.5").
double seconds_of(std::string_view option, const std::string& text) {
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it, so an older error would otherwise
  // reject a good number.
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  // The whole text must be used up: "2s" stops before the "s" and is refused.
  const bool whole = !text.empty() && end == text.c_str() + text.size() && errno == 0;
  // strtod also accepts "inf" and "nan", which the finite test turns away.
  if (!whole || !std::isfinite(value) || value < 0) {
    throw ContentError(std::string(option) + ": '" + text +
                       "' is not a number of seconds (0 or more)");
  }
  return value;
}

}  // namespace

std::string ad_network_names() {
  std::string names;
  for (const NetworkMode& mode : kModes) names.append(names.empty() ? "" : "|").append(mode.name);
  return names;
}

SimulatedAdSettings simulated_ad_settings(const AdNetworkOptions& options, std::uint32_t seed) {
  SimulatedAdSettings settings;
  const NetworkMode* chosen = nullptr;
  for (const NetworkMode& mode : kModes) {
    if (mode.name == options.network) chosen = &mode;
  }
  if (chosen == nullptr) {
    throw ContentError("--ad-network: '" + options.network + "' is not one of " +
                       ad_network_names());
  }
  chosen->apply(settings, seed);
  if (!options.ad_seconds.empty()) {
    settings.show_seconds = seconds_of("--ad-seconds", options.ad_seconds);
  }
  // Runs after the mode, so "slow" with a load time of 2 loads in 2 seconds. An empty text keeps
  // what the mode left, while "0" is a real value.
  if (!options.load_seconds.empty()) {
    settings.load_seconds = seconds_of("--ad-load-seconds", options.load_seconds);
  }
  return settings;
}

}  // namespace platform
