#include "platform/core/log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>

namespace platform {

struct Log::Sinks {
  std::shared_ptr<spdlog::logger> logger;
};

Log::Log() : Log(Options{}) {}

Log::Log(const Options& options)
    : sinks_(std::make_unique<Sinks>()), keep_lines_(options.keep_lines) {
  std::vector<spdlog::sink_ptr> sinks;
  if (!options.file.empty()) {
    sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_st>(options.file, true));
  }
  if (options.to_stderr) {
    sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
  }
  sinks_->logger = std::make_shared<spdlog::logger>("pool", sinks.begin(), sinks.end());
  // No clock in the pattern: a headless run must write the same log every time.
  sinks_->logger->set_pattern("[%l] %v");
  sinks_->logger->set_level(spdlog::level::info);
  sinks_->logger->flush_on(spdlog::level::err);
}

Log::~Log() {
  flush();
}

void Log::info(std::string_view line) {
  sinks_->logger->info("{}", line);
  if (keep_lines_) lines_.emplace_back(line);
}

void Log::error(std::string_view line) {
  sinks_->logger->error("{}", line);
  if (keep_lines_) lines_.emplace_back(line);
}

bool Log::contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

void Log::flush() {
  sinks_->logger->flush();
}

}  // namespace platform
