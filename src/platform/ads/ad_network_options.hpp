#pragma once

#include <cstdint>
#include <string>

#include "platform/ads/simulated_ad_settings.hpp"

namespace platform {

/// How a run asks the simulated ad network to behave (--ad-network,
/// --ad-seconds, --ad-load-seconds, or a page's query), as given.
struct AdNetworkOptions {
  /// normal, offline, no-fill, slow, never-ready or flaky.
  std::string network = "normal";
  /// How long a full-screen ad stays up; empty: the default.
  std::string ad_seconds{};
  /// How long a load takes; empty: the network's own time.
  std::string load_seconds{};
};

/// The networks' names, "normal|offline|...", for a help text.
[[nodiscard]] std::string ad_network_names();

/// The settings the options ask for; the flaky network draws from `seed`.
/// Throws ContentError, one line naming the option, for a value it does not take.
[[nodiscard]] SimulatedAdSettings simulated_ad_settings(const AdNetworkOptions& options,
                                                        std::uint32_t seed);

}  // namespace platform
