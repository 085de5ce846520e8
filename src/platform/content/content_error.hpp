#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// A fault in a content file (scene, prefab, sound recipe). The message names
/// the file, and where it applies the object and the field, on one line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  static ContentError at(const std::string& file, const std::string& object,
                         const std::string& field, const std::string& problem) {
    std::string message = file;
    if (!object.empty()) message += ": object '" + object + "'";
    if (!field.empty()) message += ": field '" + field + "'";
    message += ": " + problem;
    return ContentError(message);
  }
};

}  // namespace platform
