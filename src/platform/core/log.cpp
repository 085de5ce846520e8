/*
 * Writes log lines through one spdlog logger and, if asked, keeps a copy of each in memory. The
 * constructor chooses the logger's sinks from the options; info() and error() then write to it and
 * append to lines_, which contains() searches. With no file and no echo the logger has no sinks,
 * and the kept lines are the only record.
 */
#include "platform/core/log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>

namespace platform {

namespace {

/// Passes on only the lines below a level: the info half of a split echo.
class BelowLevelSink final : public spdlog::sinks::sink {
 public:
  BelowLevelSink(spdlog::sink_ptr target, spdlog::level::level_enum below)
      : target_(std::move(target)), below_(below) {}
  void log(const spdlog::details::log_msg& message) override {
    if (message.level < below_) target_->log(message);
  }
  void flush() override { target_->flush(); }
  void set_pattern(const std::string& pattern) override { target_->set_pattern(pattern); }
  // This wrapper formats nothing itself; unless the formatter reaches the target, the target keeps
  // spdlog's default pattern, which prints the time.
  void set_formatter(std::unique_ptr<spdlog::formatter> formatter) override {
    target_->set_formatter(std::move(formatter));
  }

 private:
  spdlog::sink_ptr target_;
  spdlog::level::level_enum below_;
};

}  // namespace

struct Log::Sinks {
  std::shared_ptr<spdlog::logger> logger;
};

Log::Log() : Log(Options{}) {}

Log::Log(const Options& options)
    : sinks_(std::make_unique<Sinks>()), keep_lines_(options.keep_lines) {
  std::vector<spdlog::sink_ptr> sinks;
  if (!options.file.empty()) {
    // The true argument empties a file left from an earlier run.
    sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_st>(options.file, true));
  }
  switch (options.echo) {
    case Echo::None:
      break;
    case Echo::StandardError:
      sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
      break;
    case Echo::Split: {
      auto infos = std::make_shared<spdlog::sinks::stdout_sink_st>();
      auto errors = std::make_shared<spdlog::sinks::stderr_sink_st>();
      // This level and the wrapper's limit meet at err, so no line reaches both streams.
      errors->set_level(spdlog::level::err);
      sinks.push_back(std::make_shared<BelowLevelSink>(infos, spdlog::level::err));
      sinks.push_back(errors);
      break;
    }
  }
  sinks_->logger = std::make_shared<spdlog::logger>("pool", sinks.begin(), sinks.end());
  // No clock in the pattern: a headless run must write the same log every time.
  sinks_->logger->set_pattern("[%l] %v");
  sinks_->logger->set_level(spdlog::level::info);
  // Errors are flushed at once; info lines may wait in a buffer until the next flush.
  sinks_->logger->flush_on(spdlog::level::err);
}

Log::~Log() {
  flush();
}

void Log::info(std::string_view line) {
  // The line is passed as an argument, so braces in it are printed as they stand, not read as a
  // format.
  sinks_->logger->info("{}", line);
  if (keep_lines_) lines_.emplace_back(line);
}

void Log::error(std::string_view line) {
  sinks_->logger->error("{}", line);
  if (keep_lines_) lines_.emplace_back(line);
}

// Finds nothing when keep_lines is off; an empty text matches once one line is kept.
bool Log::contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

void Log::flush() {
  sinks_->logger->flush();
}

}  // namespace platform
