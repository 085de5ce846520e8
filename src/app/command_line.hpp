#pragma once

#include <string>

#include "platform/frontend/run_options.hpp"

namespace CLI {  // NOLINT(readability-identifier-naming): the library's own name
class App;
}

namespace app {

/// What the command line asks of pool-cleanup. A page's query string fills the
/// same fields through the same options (see web_main.cpp).
struct CommandLine {
  platform::RunOptions options;
  bool headless = false;
  bool check_content = false;
  std::string size = "1280x720";
};

/// Defines every option of the program on `app`, each writing into `line` when
/// given: the one place a flag is defined.
void define_options(CLI::App& app, CommandLine& line);

}  // namespace app
