#include "platform/prefs/sqlite/set_aside_file.hpp"

#include <array>
#include <string>
#include <string_view>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSetAsideMarker = ".corrupt-";
/// The files SQLite keeps next to a database, named by appending these to its name.
constexpr std::array<std::string_view, 3> kCompanionSuffixes = {"-journal", "-wal", "-shm"};

bool is_taken(const fs::path& candidate) {
  std::error_code ignored;
  if (fs::exists(candidate, ignored)) {
    return true;
  }
  for (std::string_view suffix : kCompanionSuffixes) {
    if (fs::exists(with_suffix(candidate, suffix), ignored)) {
      return true;
    }
  }
  return false;
}

/// Gives `file` the name `target` without ever replacing a file already there: making a
/// hard link fails when the name is taken, where a rename would overwrite it. File systems
/// without hard links get a rename after a check that the name is still free.
std::error_code claim_name(const fs::path& file, const fs::path& target) {
  std::error_code error;
  fs::create_hard_link(file, target, error);
  if (!error) {
    fs::remove(file, error);
    return error;
  }
  if (error == std::errc::file_exists) {
    return error;
  }
  if (is_taken(target)) {
    return std::make_error_code(std::errc::file_exists);
  }
  error.clear();
  fs::rename(file, target, error);
  return error;
}

std::error_code move_companions(const fs::path& file, const fs::path& target) {
  std::error_code error;
  for (std::string_view suffix : kCompanionSuffixes) {
    const fs::path companion = with_suffix(file, suffix);
    if (fs::exists(companion, error)) {
      fs::rename(companion, with_suffix(target, suffix), error);
    }
    if (error) {
      return error;
    }
  }
  return error;
}

}  // namespace

fs::path with_suffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

fs::path set_aside_database(const fs::path& file, std::error_code& error) {
  for (unsigned number = 1;; ++number) {
    const fs::path candidate =
        with_suffix(file, std::string(kSetAsideMarker) + std::to_string(number));
    if (is_taken(candidate)) {
      continue;
    }
    error = claim_name(file, candidate);
    if (error == std::errc::file_exists) {
      continue;  // another process took this number in the meantime
    }
    if (!error) {
      error = move_companions(file, candidate);
    }
    return error ? fs::path() : candidate;
  }
}

}  // namespace platform
