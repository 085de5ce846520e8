#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/mob_ads_network.hpp"
#include "platform/ads/simulated_ad_service.hpp"
#include "support/game_harness.hpp"

namespace test {

/// The game on its real main menu, with the simulated ad network the engine
/// runs headless. Set the network's settings (or the store) before open().
class AdPlay : public ::testing::Test {
 protected:
  AdPlay() : ads_(dynamic_cast<platform::SimulatedAdService&>(game_.engine().ads())) {}

  /// Opens the main menu, which starts the ad manager; one frame runs the start-ups.
  void open_menu() {
    game_.load(0);
    game_.step();
  }
  /// Opens the menu and runs until the ad service is ready and its first ads loaded.
  void open_menu_initialised() {
    open_menu();
    game_.run_for(ads_.settings().initialization_seconds + ads_.settings().load_seconds + 0.1);
    ASSERT_TRUE(manager().initialized);
  }
  game::MobAdsNetwork& manager() {
    game::MobAdsNetwork* m = game::MobAdsNetwork::instance(game_.engine());
    EXPECT_NE(m, nullptr) << "no ad manager";
    return *m;
  }
  game::MobAdsStatics& statics() { return game::MobAdsNetwork::statics(game_.engine()); }

  /// How many calls to the service begin with `prefix` ("initialize", "create_banner").
  [[nodiscard]] long count_calls(std::string_view prefix) const {
    return std::count_if(ads_.calls().begin(), ads_.calls().end(),
                         [prefix](const std::string& call) { return call.starts_with(prefix); });
  }
  /// The units of every load of one kind, in order ("create_interstitial").
  [[nodiscard]] std::vector<std::string> loaded_units(std::string_view create_call) const {
    std::vector<std::string> units;
    for (const platform::AdLoad& load : ads_.loads()) {
      const std::string made = " -> #" + std::to_string(load.ad.id);
      const bool of_kind = std::any_of(
          ads_.calls().begin(), ads_.calls().end(),
          [&](const std::string& c) { return c.starts_with(create_call) && c.ends_with(made); });
      if (of_kind) units.push_back(load.unit);
    }
    return units;
  }
  /// Runs long enough for a shown full-screen ad to close and its successor to load.
  void watch_ad() {
    game_.run_for(ads_.settings().show_seconds + ads_.settings().load_seconds + 0.1);
  }

  GameHarness game_{{.scene = -1}};
  platform::SimulatedAdService& ads_;
};

}  // namespace test
