#pragma once

#include <stdexcept>

namespace platform {

/// The path given for the preference store names something that is not one
/// (a text file, a folder, a device). It is not the game's to move or write,
/// so the run stops and leaves it exactly as it was. The message names the
/// path and what stands there.
class NotAPreferenceStore : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
