/*
 * Binds three flags directly to fields of the caller's options, so that object has to outlive the
 * parse; a field whose flag is not given keeps its value.
 */
#include "app/ad_options.hpp"

namespace app {

void add_ad_options(CLI::App& app, platform::AdNetworkOptions& options) {
  app.add_option("--ad-network", options.network,
                 "How the simulated ad network behaves: " + platform::ad_network_names() +
                     " (flaky: a mix of the others drawn from --seed)");
  app.add_option("--ad-seconds", options.ad_seconds,
                 "How long a full-screen ad stays up, seconds (default 3)");
  app.add_option("--ad-load-seconds", options.load_seconds,
                 "How long an ad takes to load, seconds (default 1; slow: 10)");
}

}  // namespace app
