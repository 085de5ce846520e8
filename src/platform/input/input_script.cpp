/*
 * Turns scripts of one JSON object per line into input events, plays them into the game's input,
 * and writes live events out in the same form. Text in memory and a file on disk both go line by
 * line through `add_line` to `read_event`, so the same rules and the same errors, with name and
 * line number, hold for each. `InputPlayer::feed` then moves events that are due into the queue of
 * `Input`, keeping script order. `InputRecorder` names frame, time and event as the reader expects
 * them.
 */
#include "platform/input/input_script.hpp"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "platform/content/content_error.hpp"
#include "platform/content/detail/json_values.hpp"
#include "platform/render/camera.hpp"
#include "platform/time/time_reached.hpp"

namespace platform {

namespace {

using Kind = InputEvent::Kind;
// Reading and recording share this table. A kind without an entry here would be recorded with no
// "event" field, and `read_event` would reject that line.
constexpr std::array<std::pair<const char*, Kind>, 5> kEventNames{{
    {"down", Kind::PointerDown},
    {"move", Kind::PointerMove},
    {"up", Kind::PointerUp},
    {"key_down", Kind::KeyDown},
    {"key_up", Kind::KeyUp},
}};

bool is_key(Kind k) {
  return k == Kind::KeyDown || k == Kind::KeyUp;
}

[[noreturn]] void fail(const std::string& where, const std::string& field,
                       const std::string& problem) {
  throw ContentError(where + ": field '" + field + "': " + problem);
}

/// One line of a script, read field by field; `where` names the file and line.
ScriptedEvent read_event(const nlohmann::json& j, const std::string& where) {
  if (!j.is_object()) throw ContentError(where + ": expected one JSON object per line");
  ScriptedEvent e;
  const auto event = j.find("event");
  if (event == j.end() || !event->is_string()) fail(where, "event", "expected the event's name");
  const auto known = std::find_if(kEventNames.begin(), kEventNames.end(),
                                  [&](const auto& entry) { return *event == entry.first; });
  if (known == kEventNames.end()) fail(where, "event", "unknown event " + event->dump());
  e.event.kind = known->second;
  if (const auto frame = j.find("frame"); frame != j.end()) {
    // Negative and fractional frames never come: 0 and up are due in order.
    if (!frame->is_number_unsigned()) fail(where, "frame", "expected a frame number from 0");
    e.frame = frame->get<std::uint64_t>();
  }
  if (const auto t = j.find("t"); t != j.end()) {
    if (!t->is_number() || t->get<double>() < 0) fail(where, "t", "expected game seconds from 0");
    e.time = t->get<double>();
  }
  // Either one is enough. With both, as in a recorded line, `feed` goes by the frame and does not
  // look at the time.
  if (!j.contains("frame") && !j.contains("t")) {
    throw ContentError(where + ": an event needs \"t\" or \"frame\"");
  }
  if (is_key(e.event.kind)) {
    const auto key = j.find("key");
    // A missing key, one that is not a string and an unknown name all end as an empty optional, so
    // one check covers them.
    const auto named =
        key != j.end() && key->is_string() ? key_from_name(key->get<std::string>()) : std::nullopt;
    if (!named) fail(where, "key", "unknown key " + (key == j.end() ? "(none)" : key->dump()));
    e.event.key = *named;
    if (const auto shift = j.find("shift"); shift != j.end()) {
      if (!shift->is_boolean()) fail(where, "shift", "expected true or false");
      e.event.shift = shift->get<bool>();
    }
    return e;
  }
  const auto coordinate = [&](const char* axis) {
    const auto value = j.find(axis);
    const auto number = value == j.end() ? std::nullopt : content::as_float(*value);
    if (!number) fail(where, axis, "expected a number within a float's range");
    return *number;
  };
  e.event.screen = {coordinate("x"), coordinate("y")};
  // Fetched as JSON, not as a string, so a value such as 3 reaches the check below and fails with
  // the file and line.
  const nlohmann::json space = j.value("space", nlohmann::json("screen"));
  if (space != "screen" && space != "world") fail(where, "space", "expected screen or world");
  // World coordinates stay unconverted in `screen` until `feed`, which has the camera.
  e.world_space = space == "world";
  return e;
}

ContentError line_too_long(const std::string& name, int number) {
  return ContentError(name + ": line " + std::to_string(number) + ": longer than " +
                      std::to_string(kLongestScriptLine / kBytesPerKiB) + " KiB");
}

/// Adds the event of one line; blank lines and comments add nothing.
void add_line(std::vector<ScriptedEvent>& events, std::string_view line, const std::string& name,
              int number) {
  // The blank test comes first, so `line[0]` is never read from an empty line. A '#' marks a
  // comment only in the first column.
  if (line.find_first_not_of(" \t\r") == std::string_view::npos || line[0] == '#') return;
  const std::string where = name + ": line " + std::to_string(number);
  events.push_back(read_event(content::parse_json_text(line, where), where));
}

}  // namespace

std::vector<ScriptedEvent> parse_input_script(std::string_view text, const std::string& name) {
  std::vector<ScriptedEvent> events;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    // The cap covers a last line without a line end: for "ab", `end` is 2 and 2 characters go, not
    // 3.
    text.remove_prefix(std::min(end + 1, text.size()));
    ++number;
    if (line.size() > kLongestScriptLine) throw line_too_long(name, number);
    add_line(events, line, name, number);
  }
  return events;
}

std::vector<ScriptedEvent> read_input_script(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string() + ": cannot be read");
  // Line by line, each at most kLongestScriptLine long, so that a file with
  // no line ends (/dev/zero) costs no more memory than one line.
  std::vector<ScriptedEvent> events;
  std::string line;
  // Peeking first keeps a final line end from counting as one more, empty line.
  for (int number = 1; in.peek() != std::ifstream::traits_type::eof(); ++number) {
    line.clear();
    for (char c = 0; in.get(c) && c != '\n';) {
      // Tested before the push, so a line of exactly the limit passes, as in `parse_input_script`.
      if (line.size() == kLongestScriptLine) throw line_too_long(file.string(), number);
      line.push_back(c);
    }
    add_line(events, line, file.string(), number);
  }
  // Only `bad` means a failed read here; `fail` is also set when the last line has no line end.
  if (in.bad()) throw ContentError(file.string() + ": cannot be read");
  return events;
}

// Stops at the first event not yet due, so a later one never overtakes it: with frames 5 then 3,
// both are pushed at frame 5. Events whose frame has already passed are still pushed.
void InputPlayer::feed(Input& input, const Camera& camera, std::uint64_t frame, double time) {
  while (next_ < events_.size()) {
    const ScriptedEvent& e = events_[next_];
    const bool due = e.frame ? *e.frame <= frame : time_reached(time, e.time);
    if (!due) break;
    InputEvent event = e.event;
    if (e.world_space) {
      // Converted when due, so the point follows the camera as it stands in that frame.
      const Vec3 s = camera.world_to_screen({event.screen.x, event.screen.y, 0});
      event.screen = {s.x, s.y};
    }
    input.push(event);
    ++next_;
  }
}

InputRecorder::InputRecorder(const std::filesystem::path& file) : out_(file) {}

void InputRecorder::record(const InputEvent& event, const GameTime& time) {
  nlohmann::json j;
  j["frame"] = time.frame;
  j["t"] = time.time;
  for (const auto& [n, kind] : kEventNames) {
    if (kind == event.kind) j["event"] = n;
  }
  if (is_key(event.kind)) {
    j["key"] = key_name(event.key);
    // Left out when false, which is what the reader assumes without it.
    if (event.shift) j["shift"] = true;
  } else {
    j["x"] = event.screen.x;
    j["y"] = event.screen.y;
  }
  out_ << j.dump() << '\n';
  // Flushed per event, so lines already recorded are not left in the stream's buffer if the game
  // ends abruptly.
  out_.flush();
}

}  // namespace platform
