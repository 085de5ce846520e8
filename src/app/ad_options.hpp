#pragma once

#include <CLI/CLI.hpp>

#include "platform/ads/ad_network_options.hpp"

namespace app {

/// Defines --ad-network, --ad-seconds and --ad-load-seconds, each writing
/// into `options` when given and checked as it is read, as every flag is.
void add_ad_options(CLI::App& app, platform::AdNetworkOptions& options);

}  // namespace app
