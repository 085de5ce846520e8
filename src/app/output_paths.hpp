#pragma once

#include <optional>
#include <string>

#include "platform/frontend/run_options.hpp"

namespace app {

/// The one-line refusal of a command line whose files would overwrite each
/// other (--log X --dump X, or a recording over its own input script), or
/// none. Two names of one file count as the same (a relative and an absolute
/// path, a link); a device, such as /dev/null, may take any number of them.
[[nodiscard]] std::optional<std::string> shared_output_path(const platform::RunOptions& options);

}  // namespace app
