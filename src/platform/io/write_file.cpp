/*
 * Writes pieces of bytes to a file in order and returns the system's message for the first failure
 * it keeps.
 */
#include "platform/io/write_file.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

std::optional<std::string> write_file(const std::filesystem::path& file, std::string_view bytes) {
  return write_file(file, std::span<const std::string_view>(&bytes, 1));
}

std::optional<std::string> write_file(const std::filesystem::path& file,
                                      std::span<const std::string_view> pieces) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return std::string(std::strerror(errno));
  bool written = true;
  for (const std::string_view bytes : pieces) {
    written = written && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  }
  // EIO stands in when a short write leaves errno at zero, so the failure is still reported.
  int error = written ? 0 : (errno != 0 ? errno : EIO);
  // The close runs even after a failed write, but its error counts only if none came before.
  if (std::fclose(out) != 0 && error == 0) error = errno;
  if (error != 0) return std::string(std::strerror(error));
  return std::nullopt;
}

}  // namespace platform
