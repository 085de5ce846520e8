/*
 * Opens links in two ways: one opener only logs and records them, the other starts xdg-open as a
 * separate process and returns at once.
 */
#include "platform/services/link_opener.hpp"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "platform/base/log.hpp"

extern char** environ;

namespace platform {

void LoggingLinkOpener::open(std::string_view url) {
  log_.info("Open link: " + std::string(url));
  opened_.emplace_back(url);
}

void SystemLinkOpener::open(std::string_view url) {
  // Children are reaped by the system: the game never waits for the opener.
  static const bool reaping = [] {
    // Set once, on the first link, but for the whole process: exited children leave no zombies and
    // no status to wait for.
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    action.sa_flags = SA_NOCLDWAIT;
    return sigaction(SIGCHLD, &action, nullptr) == 0;
  }();
  (void)reaping;
  std::string program = "xdg-open";
  std::string argument(url);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Returns the error number itself, hence strerror(rc).
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    log_.error("Could not open link " + argument + ": " + std::strerror(rc));
  } else {
    log_.info("Open link: " + argument);
  }
}

}  // namespace platform
