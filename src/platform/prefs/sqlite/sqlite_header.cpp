/*
 * Classifies a file by comparing its first bytes, 16 at most, with SQLite's header string, without
 * opening it through SQLite.
 */
#include "platform/prefs/sqlite/sqlite_header.hpp"

#include <array>
#include <fstream>
#include <string_view>

namespace platform::sqlite {

namespace {
// The header string of the file format, its closing NUL included.
constexpr std::string_view kHeader{"SQLite format 3\0", 16};
}  // namespace

FileStart file_start(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return FileStart::Unreadable;
  std::array<char, kHeader.size()> start{};
  in.read(start.data(), start.size());
  const auto read = static_cast<std::size_t>(in.gcount());
  if (read == 0 && in.eof()) return FileStart::Empty;
  if (in.bad()) return FileStart::Unreadable;
  // A file of 10 bytes gives a view of length 10, which cannot equal the 16-byte header, so it
  // counts as Other.
  return std::string_view(start.data(), read) == kHeader ? FileStart::Sqlite : FileStart::Other;
}

}  // namespace platform::sqlite
