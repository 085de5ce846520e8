#pragma once

#include <CLI/CLI.hpp>

#include "platform/ads/ad_network_options.hpp"

namespace app {

/// Defines --ad-network, --ad-seconds and --ad-load-seconds, each writing
/// into `options` when given. The values are checked when the run starts,
/// which names a bad one on one line and exits non-zero.
void add_ad_options(CLI::App& app, platform::AdNetworkOptions& options);

}  // namespace app
