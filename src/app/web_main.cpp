// pool-cleanup in a web page: the page's query string is its command line
// (?scene=3&autoplay&seed=7&fps=60). Each parameter is read on its own, so a
// bad one is said on the console and skipped while the others apply.
#include <CLI/CLI.hpp>
#include <array>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"
#include "game/game.hpp"
#include "platform/ads/ad_network_options.hpp"
#include "platform/frontend/query_string.hpp"
#include "platform/frontend/web/page_bridge.hpp"
#include "platform/frontend/web/web_runner.hpp"

namespace {

/// The program's options that mean something in a page. The others name files
/// or a window, which a page does not have.
constexpr std::array<std::string_view, 11> kPageOptions = {
    "scene",      "autoplay",        "seed", "fps", "frames", "seconds", "scan", "ad-network",
    "ad-seconds", "ad-load-seconds", "lang"};

bool is_page_option(std::string_view name) {
  for (const std::string_view option : kPageOptions) {
    if (name == option) return true;
  }
  return false;
}

/// ?fps steps the game 1/fps s at each browser frame. Browsers pace their
/// frames from 30 Hz (a phone saving power) to 240 Hz (the fastest displays):
/// a step outside that runs game time far ahead of the clock on the wall, or
/// far behind it, and the game cannot be played.
constexpr int kLowestPageFps = 30;
constexpr int kHighestPageFps = 240;

/// The parameter as the program's one argument: "--name=value" or "--name".
std::string as_argument(const platform::QueryParameter& parameter) {
  std::string argument = "--" + parameter.name;
  if (parameter.value) argument += "=" + *parameter.value;
  return argument;
}

}  // namespace

int main() {
  app::CommandLine line;
  line.options.content_dir = POOL_CONTENT_DIR;
  CLI::App cli{"Pool Cleanup in a web page"};
  app::define_options(cli, line);
  cli.get_option("--fps")->check(CLI::Range(kLowestPageFps, kHighestPageFps));
  platform::PageOptions page;
  for (const platform::QueryParameter& parameter :
       platform::parse_query_string(platform::page::query_string())) {
    const std::string argument = as_argument(parameter);
    if (!is_page_option(parameter.name)) {
      std::cerr << "pool-cleanup: ?" << parameter.name
                << " is not a setting of the page; ignored\n";
      continue;
    }
    try {
      // CLI11 takes the arguments last first.
      std::vector<std::string> arguments{argument};
      cli.parse(arguments);
      if (parameter.name == "fps") page.fixed_step = true;
    } catch (const CLI::Error& e) {
      std::cerr << "pool-cleanup: ?" << argument.substr(2) << ": " << e.what()
                << "; the default stays\n";
    }
  }
  try {
    // The ad settings are checked as a whole, as a run does at its start.
    (void)platform::simulated_ad_settings(line.options.ads, line.options.seed);
  } catch (const std::exception& e) {
    std::cerr << "pool-cleanup: " << e.what() << "; the ad network stays normal\n";
    line.options.ads = {};
  }
  line.options.system_languages = platform::page::languages();
  page.run = line.options;
  platform::start_in_page(page, game::hooks());
  return 0;
}
