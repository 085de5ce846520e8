#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The platform log. Game lines are written exactly as given, at info level
/// (errors at error level). A log can write to a file, to standard error, and
/// keep every line in memory so tests can read what was written.
class Log {
 public:
  /// Where lines are echoed besides the file.
  enum class Echo {
    None,
    StandardError,  ///< every line to standard error (a terminal)
    Split,  ///< info lines to standard output, errors to standard error (a browser's console)
  };
  struct Options {
    std::string file;  ///< empty: no file
    Echo echo = Echo::None;
    bool keep_lines = true;  ///< remember lines for lines()
  };

  Log();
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

 private:
  struct Sinks;
  std::unique_ptr<Sinks> sinks_;
  bool keep_lines_ = true;
  std::vector<std::string> lines_;
};

}  // namespace platform
