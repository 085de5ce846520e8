#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log;

/// Opens a web or store link outside the game.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void open(std::string_view url) = 0;
};

/// Headless: writes "Open link: <url>" to the log and keeps the links opened.
class LoggingLinkOpener final : public LinkOpener {
 public:
  explicit LoggingLinkOpener(Log& log) : log_(log) {}
  void open(std::string_view url) override;
  [[nodiscard]] const std::vector<std::string>& opened() const { return opened_; }

 private:
  Log& log_;
  std::vector<std::string> opened_;
};

/// Desktop: starts the system's opener (xdg-open) with the link as its one
/// argument, no shell involved, and does not wait for it.
class SystemLinkOpener final : public LinkOpener {
 public:
  explicit SystemLinkOpener(Log& log) : log_(log) {}
  void open(std::string_view url) override;

 private:
  Log& log_;
};

}  // namespace platform
