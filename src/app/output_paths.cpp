#include "app/output_paths.hpp"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace app {

namespace {

namespace fs = std::filesystem;

struct NamedFile {
  std::string_view flag;
  const fs::path* path;
};

/// Whether the path is, or would become, a regular file: only those lose
/// what another output wrote there.
bool holds_a_file(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  return !fs::exists(status) || fs::is_regular_file(status);
}

bool same_file(const fs::path& a, const fs::path& b) {
  std::error_code error;
  if (fs::equivalent(a, b, error)) return true;
  const fs::path left = fs::weakly_canonical(a, error);
  if (error) return false;
  const fs::path right = fs::weakly_canonical(b, error);
  return !error && left == right;
}

}  // namespace

std::optional<std::string> shared_output_path(const platform::RunOptions& options) {
  // The input script is read before the recording is opened, and lost to it.
  const std::vector<NamedFile> files = {
      {"--input", &options.input_file},   {"--log", &options.log_file},
      {"--dump", &options.dump_file},     {"--prefs", &options.prefs_file},
      {"--record", &options.record_file}, {"--screenshot", &options.screenshot_file},
      {"--audio-out", &options.audio_out}};
  for (std::size_t i = 0; i < files.size(); ++i) {
    const fs::path& first = *files[i].path;
    if (first.empty() || !holds_a_file(first)) continue;
    for (std::size_t j = i + 1; j < files.size(); ++j) {
      const fs::path& second = *files[j].path;
      if (second.empty() || !same_file(first, second)) continue;
      return std::string(files[i].flag) + " and " + std::string(files[j].flag) +
             " name the same file, " + first.string() + ": one would overwrite the other";
    }
  }
  return std::nullopt;
}

}  // namespace app
