#pragma once

#include <functional>
#include <stdexcept>

namespace platform {

/// A file named on the command line that the run cannot use. The message
/// names the flag and the file, e.g. "--record: cannot open x.jsonl for
/// writing: No such file or directory".
class RunError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Runs a front end's whole run. A fault in the content (ContentError) or in
/// a file named on the command line (RunError) ends it with one line on
/// standard error and exit code 1.
int run_reporting_faults(const std::function<int()>& run);

}  // namespace platform
