// The game window on a virtual X display: it opens, draws frames and closes
// cleanly, and carries its desktop entry's class and an icon. Skipped where
// Xvfb is not installed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/scratch_folder.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Real seconds the window stays open before it closes itself.
constexpr const char* kOpenSeconds = "2";
/// Long enough for the window's properties to be read while it is open.
constexpr const char* kLookedAtSeconds = "8";
constexpr auto kLookLimit = 6s;
constexpr auto kStartLimit = 10s;
constexpr auto kRunLimit = 60s;
/// How long one wait for the X server's display number lasts.
constexpr int kPollMs = 50;
std::optional<fs::path> on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::stringstream folders(path);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const fs::path candidate = fs::path(folder) / program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

/// Starts a program from an argument vector with these extra environment
/// variables (replacing any of the same name); its standard output goes to the
/// open descriptor `output_descriptor` where one is given, else to the file
/// `output` (nowhere when empty); its errors go nowhere.
pid_t spawn(std::vector<std::string> argv_text, const std::vector<std::string>& extra_env,
            int output_descriptor, const fs::path& output) {
  std::vector<std::string> env_text;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const auto& extra : extra_env) replaced |= extra.starts_with(name + "=");
    if (!replaced) env_text.push_back(entry);
  }
  env_text.insert(env_text.end(), extra_env.begin(), extra_env.end());
  const auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
  };
  std::vector<char*> argv = pointers(argv_text);
  std::vector<char*> envp = pointers(env_text);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string output_file = output.empty() ? "/dev/null" : output.string();
  if (output_descriptor >= 0) {
    posix_spawn_file_actions_adddup2(&actions, output_descriptor, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_file.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

/// Starts a program whose standard output goes to the file `output` (nowhere when empty).
pid_t start(std::vector<std::string> argv_text, const std::vector<std::string>& extra_env,
            const fs::path& output = {}) {
  return spawn(std::move(argv_text), extra_env, -1, output);
}

/// The exit code, or none when the process did not end in time (it is then killed).
std::optional<int> wait_for(pid_t pid, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      return std::nullopt;
    }
    std::this_thread::sleep_for(20ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return std::nullopt;
}

/// A virtual X display for the life of the object, on a display number the X
/// server chose itself: a number picked here could be taken by a test running
/// beside this one between the pick and the server's start.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const fs::path& xvfb) {
    std::array<int, 2> pipe_ends{};
    if (::pipe(pipe_ends.data()) != 0) return;
    const auto [read_end, write_end] = pipe_ends;
    // The server writes the number it took, and a newline, to its standard output.
    pid_ =
        spawn({xvfb.string(), "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"},
              {}, write_end, {});
    ::close(write_end);
    number_ = read_number(read_end);
    ::close(read_end);
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  [[nodiscard]] bool ready() const { return pid_ > 0 && number_.has_value(); }
  [[nodiscard]] std::string name() const {
    return std::string(":").append(std::to_string(number_.value_or(-1)));
  }

 private:
  /// The display number the server wrote, once it listens; none if it did not
  /// within the start limit.
  static std::optional<int> read_number(int from) {
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    std::string text;
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd ready{.fd = from, .events = POLLIN, .revents = 0};
      if (::poll(&ready, 1, kPollMs) <= 0) continue;
      std::array<char, 16> chunk{};
      const ssize_t got = ::read(from, chunk.data(), chunk.size());
      if (got <= 0) break;  // the server ended without taking a display
      text.append(chunk.data(), static_cast<std::size_t>(got));
    }
    if (text.find('\n') == std::string::npos) return std::nullopt;
    return std::stoi(text);
  }

  pid_t pid_ = -1;
  std::optional<int> number_;
};

class DesktopWindow : public testing::Test {
 protected:
  void SetUp() override {
    const auto xvfb = on_path("Xvfb");
    if (!xvfb) GTEST_SKIP() << "Xvfb is not installed; the window is not tested";
    display_.emplace(*xvfb);
    ASSERT_TRUE(display_->ready()) << "Xvfb did not start on " << display_->name();
  }

  [[nodiscard]] std::vector<std::string> environment() const {
    return {"DISPLAY=" + display_->name(), "SDL_AUDIODRIVER=dummy"};
  }

  std::optional<VirtualDisplay> display_;
};

/// The steps the start-up report names, and that they add up to its total.
void expect_startup_report(const std::string& text) {
  std::smatch total;
  ASSERT_TRUE(std::regex_search(
      text, total,
      std::regex(R"(startup: ([0-9.]+) ms from process start to the first presented frame)")))
      << text;
  EXPECT_GT(std::stod(total[1]), 0) << text;
  double steps = 0;
  const std::regex step(R"(\n +([0-9.]+) ms  [a-z])");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), step); it != std::sregex_iterator();
       ++it) {
    steps += std::stod((*it)[1]);
  }
  EXPECT_NEAR(steps, std::stod(total[1]), 1.0) << text;
  for (const char* named : {"video system", "window", "first frame drawn and presented"}) {
    EXPECT_NE(text.find(named), std::string::npos) << named << " missing from\n" << text;
  }
}

std::string read_text(const fs::path& file) {
  std::ifstream in(file);
  return {(std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()};
}

// One window run (one virtual display, so that parallel tests never race for
// a display number) checked for all it shows from outside.
TEST_F(DesktopWindow, OpensReportsItsStartDrawsFramesAndClosesCleanly) {
  const test::ScratchFolder scratch;
  const fs::path log = scratch.path() / "window.log";
  const fs::path report = scratch.path() / "report.txt";
  const pid_t game = start({POOL_BINARY, "--quit-after", kOpenSeconds, "--startup-report", "--log",
                            log.string(), "--prefs", (scratch.path() / "prefs.sqlite3").string()},
                           environment(), report);
  ASSERT_GT(game, 0);
  const auto exit_code = wait_for(game, kRunLimit);

  const std::string text = read_text(log);
  ASSERT_TRUE(exit_code) << "the game did not close by itself\n" << text;
  EXPECT_EQ(*exit_code, 0) << text;
  std::smatch rendered;
  ASSERT_TRUE(std::regex_search(text, rendered, std::regex("Desktop: rendered (\\d+) frames")))
      << text;
  EXPECT_GT(std::stoi(rendered[1]), 0) << text;
  expect_startup_report(read_text(report));
}

/// The line of a desktop entry that starts with `key=`, without the key.
std::string desktop_entry_value(const fs::path& entry, const std::string& key) {
  std::ifstream in(entry);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
  }
  return {};
}

// The window manager ties the window to the menu's entry by its class, and
// shows the icon the window carries.
TEST_F(DesktopWindow, CarriesTheDesktopEntrysClassAndAnIcon) {
  const auto xprop = on_path("xprop");
  if (!xprop) GTEST_SKIP() << "xprop is not installed (x11-utils)";
  const std::string wm_class = desktop_entry_value(POOL_DESKTOP_ENTRY, "StartupWMClass");
  ASSERT_FALSE(wm_class.empty()) << POOL_DESKTOP_ENTRY << " names no StartupWMClass";
  const test::ScratchFolder scratch;
  // In English whatever the machine's locale: the window is found by its title.
  const pid_t game = start({POOL_BINARY, "--lang", "en", "--quit-after", kLookedAtSeconds,
                            "--prefs", (scratch.path() / "prefs.sqlite3").string(),
                            "--picture-cache", (scratch.path() / "cache").string()},
                           environment());
  ASSERT_GT(game, 0);

  // Asked again until the window is there.
  const fs::path seen = scratch.path() / "xprop.txt";
  std::string properties;
  const auto deadline = std::chrono::steady_clock::now() + kLookLimit;
  while (std::chrono::steady_clock::now() < deadline) {
    const pid_t look = start({xprop->string(), "-display", display_->name(), "-name",
                              "Pool Cleanup", "WM_CLASS", "_NET_WM_ICON"},
                             {}, seen);
    if (wait_for(look, kStartLimit) == 0) {
      properties = read_text(seen);
      if (properties.find("Icon (") != std::string::npos) break;
    }
    std::this_thread::sleep_for(100ms);
  }
  kill(game, SIGTERM);
  wait_for(game, kRunLimit);

  EXPECT_NE(properties.find("WM_CLASS(STRING) = \"" + wm_class + "\", \"" + wm_class + "\""),
            std::string::npos)
      << properties;
  EXPECT_NE(properties.find("Icon ("), std::string::npos) << properties;
}

}  // namespace
