// The run's choice of ad network (--ad-network, --ad-seconds,
// --ad-load-seconds) and the settings it gives the simulated network.
#include "platform/ads/ad_network_options.hpp"

#include <gtest/gtest.h>

#include "platform/content/content_error.hpp"

namespace platform {
namespace {

// Turns the text options of a run into settings for the simulated ad network and checks them in
// three groups. Each named network must set its own behaviour and leave the show time alone,
// explicit times must win over the network's, and bad text must raise a ContentError with an exact
// message. The first and last groups are tables of cases, so a new network or a new kind of bad
// value is one more row.
constexpr std::uint32_t kSeed = 5;

// The check is a plain function pointer, so the lambdas in the table may not capture anything.
// They can still use kSeed, a constant of the namespace.
struct ModeCase {
  const char* network;
  bool (*holds)(const SimulatedAdSettings& s);
};

// Found by the test library through the type's namespace, so a failing case prints its network and
// not its raw bytes.
void PrintTo(const ModeCase& mode, std::ostream* out) {
  *out << mode.network;
}

class AdNetworkModes : public testing::TestWithParam<ModeCase> {};

TEST_P(AdNetworkModes, SetTheirBehaviourAndLeaveTheRest) {
  const SimulatedAdSettings s = simulated_ad_settings({.network = GetParam().network}, kSeed);
  EXPECT_TRUE(GetParam().holds(s));
  // The default show time holds for every network in the table, as none of these cases passes a
  // time.
  EXPECT_EQ(s.show_seconds, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Network, AdNetworkModes,
    testing::Values(
        ModeCase{"normal",
                 [](const SimulatedAdSettings& s) {
                   return s.reachability != NetworkReachability::NotReachable && !s.no_fill &&
                          s.initialization_completes && !s.flaky_seed && s.load_seconds == 1;
                 }},
        ModeCase{"offline",
                 [](const SimulatedAdSettings& s) {
                   return s.reachability == NetworkReachability::NotReachable;
                 }},
        ModeCase{"no-fill", [](const SimulatedAdSettings& s) { return s.no_fill; }},
        ModeCase{"slow",
                 [](const SimulatedAdSettings& s) {
                   // The slow load must still end before the time limit, or this case would be a
                   // failed load and not a late one.
                   return s.load_seconds == s.slow_load_seconds &&
                          s.load_seconds < s.load_timeout_seconds;
                 }},
        ModeCase{"never-ready",
                 [](const SimulatedAdSettings& s) { return !s.initialization_completes; }},
        ModeCase{"flaky", [](const SimulatedAdSettings& s) { return s.flaky_seed == kSeed; }}),
    [](const auto& test_case) {
      // Test names may not contain hyphens, so "never-ready" becomes "neverready".
      std::string name = test_case.param.network;
      std::erase(name, '-');
      return name;
    });

TEST(AdNetworkOptions, TimesOverrideTheNetworksOwn) {
  const SimulatedAdSettings s =
      simulated_ad_settings({.network = "slow", .ad_seconds = "30", .load_seconds = "2.5"}, kSeed);
  EXPECT_EQ(s.show_seconds, 30);
  EXPECT_EQ(s.load_seconds, 2.5);
  // Zero is the lowest time accepted, and it must not be mistaken for a time left out, which would
  // give 3.
  EXPECT_EQ(simulated_ad_settings({.ad_seconds = "0"}, kSeed).show_seconds, 0);
}

struct BadValue {
  const char* name;
  AdNetworkOptions options;
  const char* message;
};

void PrintTo(const BadValue& bad, std::ostream* out) {
  *out << bad.name;
}

class BadAdNetworkOptions : public testing::TestWithParam<BadValue> {};

TEST_P(BadAdNetworkOptions, AreNamedOnOneLine) {
  try {
    (void)simulated_ad_settings(GetParam().options, kSeed);
    // Reached only if the bad value raised nothing. An exception of another type passes the
    // handler and fails the test by itself.
    ADD_FAILURE() << "accepted";
  } catch (const ContentError& e) {
    // The conversion makes this a comparison of text; two plain character pointers would be
    // compared by address.
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// The bad times fail for different reasons: "-1" is a number below the range, "2s" starts with a
// number but has text after it, and "inf" can be read as a number yet is not finite.
INSTANTIATE_TEST_SUITE_P(
    Value, BadAdNetworkOptions,
    testing::Values(BadValue{"UnknownNetwork",
                             {.network = "fast"},
                             "--ad-network: 'fast' is not one of "
                             "normal|offline|no-fill|slow|never-ready|flaky"},
                    BadValue{"NegativeAdSeconds",
                             {.ad_seconds = "-1"},
                             "--ad-seconds: '-1' is not a number of seconds (0 or more)"},
                    BadValue{"TextForLoadSeconds",
                             {.load_seconds = "2s"},
                             "--ad-load-seconds: '2s' is not a number of seconds (0 or more)"},
                    BadValue{"EndlessAdSeconds",
                             {.ad_seconds = "inf"},
                             "--ad-seconds: 'inf' is not a number of seconds (0 or more)"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace platform
