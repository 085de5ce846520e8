#include "app/ad_options.hpp"

#include <string>

#include "app/flag_values.hpp"
#include "platform/content/content_error.hpp"

namespace app {

namespace {

/// The network's name, checked as a run checks it.
CLI::Validator ad_network_name() {
  return {[](std::string& text) -> std::string {
            try {
              (void)platform::simulated_ad_settings({.network = text}, 0);
            } catch (const platform::ContentError&) {
              return "expected one of " + platform::ad_network_names() + ", got " + text;
            }
            return {};
          },
          "NETWORK"};
}

}  // namespace

void add_ad_options(CLI::App& app, platform::AdNetworkOptions& options) {
  app.add_option("--ad-network", options.network,
                 "How the simulated ad network behaves: " + platform::ad_network_names() +
                     " (flaky: a mix of the others drawn from --seed)")
      ->check(ad_network_name());
  // The same bounds as every other flag of seconds: an ad that never closes
  // would freeze the game.
  app.add_option("--ad-seconds", options.ad_seconds,
                 "How long a full-screen ad stays up, seconds (default 3)")
      ->check(seconds_up_to(kLongestRunSeconds));
  app.add_option("--ad-load-seconds", options.load_seconds,
                 "How long an ad takes to load, seconds (default 1; slow: 10)")
      ->check(seconds_up_to(kLongestRunSeconds));
}

}  // namespace app
