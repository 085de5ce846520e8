#include "platform/input/input_script.hpp"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/content/content_error.hpp"
#include "platform/render/camera.hpp"

namespace platform {

namespace {

using Kind = InputEvent::Kind;
constexpr std::array<std::pair<const char*, Kind>, 5> kEventNames{{
    {"down", Kind::PointerDown},
    {"move", Kind::PointerMove},
    {"up", Kind::PointerUp},
    {"key_down", Kind::KeyDown},
    {"key_up", Kind::KeyUp},
}};
// Recorded times are frame times; this lets them select the same frame again.
constexpr double kTimeEpsilon = 1e-9;

bool is_key(Kind k) {
  return k == Kind::KeyDown || k == Kind::KeyUp;
}

}  // namespace

std::vector<ScriptedEvent> read_input_script(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw ContentError(file.string() + ": cannot be read");
  std::vector<ScriptedEvent> events;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
    const std::string where = file.string() + ": line " + std::to_string(number);
    try {
      const auto j = nlohmann::json::parse(line);
      ScriptedEvent e;
      const std::string name = j.at("event").get<std::string>();
      bool known = false;
      for (const auto& [n, kind] : kEventNames) {
        if (name == n) {
          e.event.kind = kind;
          known = true;
        }
      }
      if (!known)
        throw ContentError(std::string(where).append(": unknown event '").append(name).append("'"));
      if (j.contains("frame")) e.frame = j["frame"].get<std::uint64_t>();
      if (j.contains("t")) e.time = j["t"].get<double>();
      if (!j.contains("frame") && !j.contains("t")) {
        throw ContentError(where + ": an event needs \"t\" or \"frame\"");
      }
      if (is_key(e.event.kind)) {
        const std::string key = j.value("key", std::string());
        const auto named = key_from_name(key);
        if (!named)
          throw ContentError(std::string(where).append(": unknown key '").append(key).append("'"));
        e.event.key = *named;
        e.event.shift = j.value("shift", false);
      } else {
        e.event.screen = {j.at("x").get<float>(), j.at("y").get<float>()};
        const std::string space = j.value("space", std::string("screen"));
        if (space != "screen" && space != "world") {
          throw ContentError(where + ": space must be screen or world");
        }
        e.world_space = space == "world";
      }
      events.push_back(e);
    } catch (const nlohmann::json::exception& ex) {
      throw ContentError(where + ": " + ex.what());
    }
  }
  return events;
}

void InputPlayer::feed(Input& input, const Camera& camera, std::uint64_t frame, double time) {
  while (next_ < events_.size()) {
    const ScriptedEvent& e = events_[next_];
    const bool due = e.frame ? *e.frame <= frame : e.time <= time + kTimeEpsilon;
    if (!due) break;
    InputEvent event = e.event;
    if (e.world_space) {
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
    if (event.shift) j["shift"] = true;
  } else {
    j["x"] = event.screen.x;
    j["y"] = event.screen.y;
  }
  out_ << j.dump() << '\n';
  out_.flush();
}

}  // namespace platform
