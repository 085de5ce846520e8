#pragma once

#include <filesystem>
#include <string_view>

namespace test {

/// A small content folder of tests/fixtures, made to show one behaviour of the engine.
inline std::filesystem::path fixture_dir(std::string_view name) {
  return std::filesystem::path(POOL_CONTENT_DIR).parent_path() / "tests" / "fixtures" / name;
}

}  // namespace test
