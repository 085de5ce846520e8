/*
 * Sends each line through one spdlog logger to the sinks chosen at construction, and keeps a copy
 * in memory if asked. The file sink stores its first write error, which the log reads back later
 * through its own pointer to that sink. Info lines may sit in buffers until a flush or the log's
 * end, while an error line flushes at once. The sinks take no locks, so one log must not be used
 * from several threads at a time.
 */
#include "platform/base/log.hpp"

#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

/// A log file that opens without making folders and remembers the first
/// write that fails instead of reporting it through spdlog's own handler
/// (which prints to standard error and goes on as if nothing happened).
class CheckedFileSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  // Mode "wb" empties an existing file. Throwing here means a sink that exists has an open file,
  // so the write and flush steps need no null check.
  explicit CheckedFileSink(const std::string& file) : file_(std::fopen(file.c_str(), "wb")) {
    if (file_ == nullptr) {
      throw LogFileError("cannot open " + file + " for writing: " + std::strerror(errno));
    }
  }
  ~CheckedFileSink() override {
    if (file_ != nullptr) std::fclose(file_);
  }
  // A copy would close the same FILE twice.
  CheckedFileSink(const CheckedFileSink&) = delete;
  CheckedFileSink& operator=(const CheckedFileSink&) = delete;

  [[nodiscard]] const std::optional<std::string>& error() const { return error_; }

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    spdlog::memory_buf_t text;
    formatter_->format(message, text);
    // This fills the C library's buffer, so a full disk may show only at a later write or flush.
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) note_failure();
  }
  void flush_() override {
    if (std::fflush(file_) != 0) note_failure();
  }

 private:
  void note_failure() {
    // Only the first failure is kept, and errno is read at once, before another call can change
    // it.
    if (!error_) error_ = std::strerror(errno);
  }

  std::FILE* file_;
  std::optional<std::string> error_;
};

/// Passes on only the lines below a level: the info half of a split echo.
class BelowLevelSink final : public spdlog::sinks::sink {
 public:
  // A spdlog sink's own level is only a lower bound, so an upper bound needs this wrapper. With
  // `below` at err, info and warning lines pass and err itself does not.
  BelowLevelSink(spdlog::sink_ptr target, spdlog::level::level_enum below)
      : target_(std::move(target)), below_(below) {}
  void log(const spdlog::details::log_msg& message) override {
    if (message.level < below_) target_->log(message);
  }
  void flush() override { target_->flush(); }
  void set_pattern(const std::string& pattern) override { target_->set_pattern(pattern); }
  void set_formatter(std::unique_ptr<spdlog::formatter> formatter) override {
    target_->set_formatter(std::move(formatter));
  }

 private:
  spdlog::sink_ptr target_;
  spdlog::level::level_enum below_;
};

}  // namespace

// The file sink is held twice: the logger sees it as a plain sink, while error() needs its real
// type.
struct Log::Sinks {
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<CheckedFileSink> file;
};

Log::Log() : Log(Options{}) {}

Log::Log(const Options& options)
    : sinks_(std::make_unique<Sinks>()), keep_lines_(options.keep_lines) {
  // No clock in the pattern: a headless run must write the same log every time.
  constexpr const char* kFilePattern = "[%l] %v";
  constexpr const char* kStderrPattern = "pool-cleanup: %l: %v";
  std::vector<spdlog::sink_ptr> sinks;
  if (!options.file.empty()) {
    sinks_->file = std::make_shared<CheckedFileSink>(options.file);
    sinks_->file->set_pattern(kFilePattern);
    sinks.push_back(sinks_->file);
  }
  switch (options.echo) {
    case Echo::None:
      break;
    case Echo::Errors:
    case Echo::All: {
      auto echo = std::make_shared<spdlog::sinks::stderr_sink_st>();
      echo->set_pattern(kStderrPattern);
      // Set on the sink, not the logger, so info lines still reach the file.
      if (options.echo == Echo::Errors) echo->set_level(spdlog::level::err);
      sinks.push_back(echo);
      break;
    }
    case Echo::Split: {
      auto infos = std::make_shared<spdlog::sinks::stdout_sink_st>();
      auto errors = std::make_shared<spdlog::sinks::stderr_sink_st>();
      errors->set_level(spdlog::level::err);
      sinks.push_back(std::make_shared<BelowLevelSink>(infos, spdlog::level::err));
      sinks.push_back(errors);
      break;
    }
  }
  // With no sinks the logger simply drops lines; memory still keeps them when that is on.
  sinks_->logger = std::make_shared<spdlog::logger>("pool", sinks.begin(), sinks.end());
  sinks_->logger->set_level(spdlog::level::info);
  sinks_->logger->flush_on(spdlog::level::err);
}

// Defined here, where Sinks is a complete type, as its unique_ptr requires.
Log::~Log() {
  flush();
}

void Log::info(std::string_view line) {
  // The line is passed as an argument, not as the format, so braces in it are written as they are.
  sinks_->logger->info("{}", line);
  if (keep_lines_) lines_.emplace_back(line);
}

void Log::error(std::string_view line) {
  sinks_->logger->error("{}", line);
  if (keep_lines_) lines_.emplace_back(line);
}

bool Log::contains(std::string_view text) const {
  // Searches only the kept lines, so the answer is always false when keep_lines is off.
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

void Log::flush() {
  sinks_->logger->flush();
}

std::optional<std::string> Log::file_error() const {
  return sinks_->file ? sinks_->file->error() : std::nullopt;
}

}  // namespace platform
