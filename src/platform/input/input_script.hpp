#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input.hpp"
#include "platform/time/game_time.hpp"

namespace platform {

class Camera;

/// Scripted input: one JSON object per line, for example
///   {"t": 1.5, "event": "down", "x": 0.07, "y": -1.84, "space": "world"}
///   {"frame": 120, "event": "move", "x": 640, "y": 360}
///   {"t": 3, "event": "key_up", "key": "Escape"}
///   {"frame": 30, "event": "key_down", "key": "Tab", "shift": true}
/// "event" is down, move, up, key_down or key_up; "key" is one of the names of
/// key_name() ("shift" marks Shift+Tab); "space" is screen (pixels,
/// the default) or world (units); an event is due in the frame given by
/// "frame", or else in the first frame whose time reaches "t". Blank lines
/// and lines starting with # are skipped.
struct ScriptedEvent {
  std::optional<std::uint64_t> frame;
  double time = 0;
  InputEvent event;
  bool world_space = false;
};

/// The longest line a script may have, in bytes: far beyond any event, and a
/// bound on the memory a file with no line ends can take.
inline constexpr std::size_t kBytesPerKiB = 1024;
inline constexpr std::size_t kLongestScriptLine = 64 * kBytesPerKiB;

/// Reads a script; throws ContentError naming the file, the line and the
/// field when malformed, or the line when it is longer than kLongestScriptLine.
std::vector<ScriptedEvent> read_input_script(const std::filesystem::path& file);
/// The same for a script's text; `name` stands for the file in errors.
std::vector<ScriptedEvent> parse_input_script(std::string_view text, const std::string& name);

/// Feeds a script to the input queue frame by frame.
class InputPlayer {
 public:
  explicit InputPlayer(std::vector<ScriptedEvent> events) : events_(std::move(events)) {}
  /// Queues the events due in the frame about to run (number `frame`, at `time`).
  void feed(Input& input, const Camera& camera, std::uint64_t frame, double time);
  [[nodiscard]] bool done() const { return next_ >= events_.size(); }

 private:
  std::vector<ScriptedEvent> events_;
  std::size_t next_ = 0;
};

/// Writes every event a run received in the script format, stamped with its
/// frame and time, in screen coordinates, so that it replays exactly.
class InputRecorder {
 public:
  explicit InputRecorder(const std::filesystem::path& file);
  [[nodiscard]] bool ok() const { return static_cast<bool>(out_); }
  void record(const InputEvent& event, const GameTime& time);

 private:
  std::ofstream out_;
};

}  // namespace platform
