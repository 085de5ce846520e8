// The program under each behaviour of the simulated ad network
// (--ad-network): the walk from the main menu to level 1 never waits on an
// ad, at most one full-screen ad is up at a time, nothing reloads in a
// loop, and a full-screen ad holds the game still for exactly its time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/walk_to_level_one.hpp"
#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kFps = 60;
/// The walk to level 1 (it loads in frame 319) and some 20 s of the level.
constexpr int kFrames = 1600;
constexpr int kDefaultAdSeconds = 3;
constexpr int kLongAdSeconds = 30;

std::vector<std::string> read_lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string read_text(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// One headless run of the walk: its dump and its log.
struct WalkRun {
  json dump;
  std::string dump_text;
  std::vector<std::string> log;
};

class AdNetworkRuns : public testing::Test {
 protected:
  AdNetworkRuns() { std::ofstream(walk_) << test::kWalkToLevelOne; }

  WalkRun walk(int frames, const std::vector<std::string>& ad_flags) {
    const std::string name = std::to_string(runs_++);
    const fs::path dump = scratch_.path() / (name + ".json");
    const fs::path log = scratch_.path() / (name + ".log");
    std::vector<std::string> args{
        "--headless", "--input",     walk_.string(), "--frames",  std::to_string(frames),
        "--dump",     dump.string(), "--log",        log.string()};
    args.insert(args.end(), ad_flags.begin(), ad_flags.end());
    const auto result = test::run_program(args, scratch_.path() / "stderr.txt");
    EXPECT_EQ(result.exit_code, 0) << result.error_output;
    WalkRun out{.dump = json::parse(read_text(dump), nullptr, false),
                .dump_text = read_text(dump),
                .log = read_lines(log)};
    return out;
  }
  /// The game's state in a dump, whatever frame it was taken in: frames run
  /// on under an ad, the game does not.
  static json game_state(json dump) {
    dump.erase("frame");
    return dump;
  }
  static int count(const std::vector<std::string>& log, const std::string& text) {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    }));
  }
  /// Full-screen ads in a log, from their shown and closed lines.
  struct FullScreenAds {
    int most_at_once = 0;
    int closed = 0;
  };
  static FullScreenAds full_screen_ads(const std::vector<std::string>& log) {
    FullScreenAds ads;
    int up = 0;
    for (const std::string& line : log) {
      const bool full_screen = line.find("Ad: interstitial ") != std::string::npos ||
                               line.find("Ad: rewarded ") != std::string::npos;
      if (!full_screen) continue;
      if (line.ends_with(" shown")) ads.most_at_once = std::max(ads.most_at_once, ++up);
      if (line.ends_with(" closed")) {
        --up;
        ++ads.closed;
      }
    }
    return ads;
  }
  static std::string clock_of(const json& dump) {
    std::string minute;
    std::string second;
    for (const json& object : dump["objects"]) {
      if (object["name"] == "MinuteText") minute = object.value("text", "");
      if (object["name"] == "SecondText") second = object.value("text", "");
    }
    return minute + ":" + second;
  }

  test::ScratchFolder scratch_;
  fs::path walk_ = scratch_.path() / "walk.jsonl";
  int runs_ = 0;
};

/// A behaviour of the network, and how many loads the walk may ask of it.
struct NetworkCase {
  const char* network;
  int most_loads;
};

void PrintTo(const NetworkCase& c, std::ostream* out) {
  *out << c.network;
}

class AdNetworkModes : public AdNetworkRuns, public testing::WithParamInterface<NetworkCase> {};

TEST_P(AdNetworkModes, WalkToLevelOneNeverWaitsOnTheAdAndNothingReloadsInALoop) {
  const WalkRun with_mode = walk(kFrames, {"--ad-network", GetParam().network});
  ASSERT_EQ(with_mode.dump["scene"], 3) << "level 1";
  const FullScreenAds ads = full_screen_ads(with_mode.log);
  EXPECT_LE(ads.most_at_once, 1);
  // The first three loads (interstitial, banner, rewarded), and one more
  // after a shown interstitial or a failed one.
  EXPECT_LE(count(with_mode.log, " load requested: "), GetParam().most_loads);
  EXPECT_EQ(count(with_mode.log,
                  " load requested: keywords=game extras=npa:1 "
                  "tag_for_child_directed_treatment=true max_ad_content_rating=G"),
            count(with_mode.log, " load requested: "))
      << "every request is child-safe";

  // Without ads the game runs every frame; each closed ad held it still for
  // its time, and nothing else may differ.
  const WalkRun without_ads =
      walk(kFrames - ads.closed * kDefaultAdSeconds * kFps, {"--ad-network", "offline"});
  EXPECT_EQ(game_state(with_mode.dump), game_state(without_ads.dump));
}

INSTANTIATE_TEST_SUITE_P(Network, AdNetworkModes,
                         testing::Values(NetworkCase{"normal", 4}, NetworkCase{"offline", 0},
                                         NetworkCase{"no-fill", 4}, NetworkCase{"slow", 3},
                                         NetworkCase{"never-ready", 0}, NetworkCase{"flaky", 4}),
                         [](const auto& test_case) {
                           std::string name = test_case.param.network;
                           std::erase(name, '-');
                           return name;
                         });

TEST_F(AdNetworkRuns, LevelClockShowsTheSameTimeThirtySecondsLaterUnderAThirtySecondAd) {
  const WalkRun with_ad =
      walk(kFrames + kLongAdSeconds * kFps, {"--ad-seconds", std::to_string(kLongAdSeconds)});
  const WalkRun without_ad = walk(kFrames, {"--ad-network", "offline"});
  EXPECT_EQ(full_screen_ads(with_ad.log).closed, 1);
  EXPECT_EQ(clock_of(with_ad.dump), clock_of(without_ad.dump));
  EXPECT_NE(clock_of(without_ad.dump), ":") << "level 1 shows its clock";
  EXPECT_EQ(game_state(with_ad.dump), game_state(without_ad.dump));
}

TEST_F(AdNetworkRuns, RunWithEventsFromTheNetworksThreadRepeatsExactly) {
  const std::vector<std::string> flaky{"--ad-network", "flaky", "--seed", "2"};
  const WalkRun first = walk(2 * kFrames, flaky);
  const WalkRun second = walk(2 * kFrames, flaky);
  EXPECT_GT(count(first.log, "Ad: "), 5);
  EXPECT_EQ(first.log, second.log);
  EXPECT_EQ(first.dump_text, second.dump_text);
}

struct BadFlag {
  const char* name;
  std::vector<std::string> flags;
  const char* named;
};

void PrintTo(const BadFlag& bad, std::ostream* out) {
  *out << bad.name;
}

class BadAdFlags : public testing::TestWithParam<BadFlag> {};

TEST_P(BadAdFlags, StopTheRunWithOneLineNamingTheFlag) {
  test::ScratchFolder scratch;
  std::vector<std::string> args{"--headless", "--frames", "1"};
  args.insert(args.end(), GetParam().flags.begin(), GetParam().flags.end());
  const auto result = test::run_program(args, scratch.path() / "stderr.txt");
  // Exit 2, as for every other flag value out of its range.
  EXPECT_EQ(result.exit_code, 2) << result.error_output;
  EXPECT_EQ(std::count(result.error_output.begin(), result.error_output.end(), '\n'), 1)
      << result.error_output;
  EXPECT_NE(result.error_output.find(GetParam().named), std::string::npos) << result.error_output;
}

INSTANTIATE_TEST_SUITE_P(
    Value, BadAdFlags,
    testing::Values(
        BadFlag{"UnknownNetwork", {"--ad-network", "fast"}, "--ad-network: expected one of"},
        BadFlag{"NegativeAdSeconds", {"--ad-seconds", "-2"}, "--ad-seconds: expected seconds"},
        BadFlag{"WordsForLoadSeconds", {"--ad-load-seconds", "soon"}, "--ad-load-seconds: "},
        // An ad that never closes would freeze the game.
        BadFlag{"AdSecondsBeyondADay", {"--ad-seconds", "1e9"}, "--ad-seconds: expected seconds"},
        BadFlag{"EmptyAdSeconds", {"--ad-seconds", ""}, "--ad-seconds: "},
        BadFlag{"EmptyLoadSeconds", {"--ad-load-seconds", ""}, "--ad-load-seconds: "},
        BadFlag{"EmptySeed", {"--seed", ""}, "--seed: "}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
