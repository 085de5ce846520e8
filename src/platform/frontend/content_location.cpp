/*
 * Settles on a content folder by asking the file system about each candidate in turn. A query that
 * fails counts as a no, so a missing path moves the search on rather than throwing.
 */
#include "platform/frontend/content_location.hpp"

#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

bool is_folder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// Compares the folders themselves, so two spellings or a symlink still match.
bool same_folder(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error);
}

}  // namespace

fs::path find_content_dir(const ContentSearch& search) {
  // Folds `..` by text alone: /opt/bin with ../share gives /opt/share.
  fs::path installed = (search.program_dir / search.installed_relative).lexically_normal();
  if (is_folder(installed)) return installed;
  if (!search.build_dir.empty() && same_folder(search.program_dir, search.build_dir) &&
      is_folder(search.build_content_dir)) {
    return search.build_content_dir;
  }
  return installed;
}

fs::path default_content_dir() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return POOL_FALLBACK_CONTENT;
  return find_content_dir({.program_dir = program.parent_path(),
                           .installed_relative = POOL_INSTALLED_CONTENT,
                           .build_dir = POOL_PROGRAM_BUILD_DIR,
                           .build_content_dir = POOL_BUILD_TREE_CONTENT_DIR});
}

}  // namespace platform
