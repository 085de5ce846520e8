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
  struct Options {
    std::string file;        ///< empty: no file
    bool to_stderr = false;  ///< also echo to standard error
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
