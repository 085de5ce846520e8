#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Thrown when a log cannot open its file for writing; the message names the
/// file and the reason.
class LogFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The platform log. Game lines are written exactly as given, at info level
/// (errors at error level). A log can write to a file, to standard error, and
/// keep every line in memory so tests can read what was written.
class Log {
 public:
  /// Where lines are echoed besides the file.
  enum class Echo {
    None,
    Errors,  ///< errors to standard error (a headless run)
    All,     ///< every line to standard error (a terminal)
    Split,   ///< info lines to standard output, errors to standard error (a browser's console)
  };
  struct Options {
    std::string file;        ///< empty: no file; an existing file is replaced
    Echo echo = Echo::None;  ///< lines echoed besides the file
    bool keep_lines = true;  ///< remember lines for lines()
  };

  Log();
  /// Throws LogFileError when `options.file` cannot be opened for writing. A
  /// missing folder is not made: a mistyped path shows at once.
  explicit Log(const Options& options);
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void info(std::string_view line);
  void error(std::string_view line);

  /// Every line written so far, without level prefix, oldest first.
  [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
  /// True when some line written so far contains `text`.
  [[nodiscard]] bool contains(std::string_view text) const;
  void flush();
  /// Why the file lost lines (a full disk, a device that takes nothing), or
  /// nothing while every line has reached it. Lines are buffered, so call
  /// flush() first to know about all of them.
  [[nodiscard]] std::optional<std::string> file_error() const;

 private:
  struct Sinks;
  std::unique_ptr<Sinks> sinks_;
  bool keep_lines_ = true;
  std::vector<std::string> lines_;
};

}  // namespace platform
