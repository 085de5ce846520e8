#pragma once
// The input that a run recorded with --record (one JSON event a line, with its
// game time "t"), cut so that a replay of it stops short of a tap.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// Recorded events, kept as the lines they were written as.
struct RecordedInput {
  std::vector<std::string> lines;
  std::vector<nlohmann::json> events;

  static RecordedInput read(const std::filesystem::path& file) {
    RecordedInput input;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      if (line.empty()) continue;
      input.events.push_back(nlohmann::json::parse(line, nullptr, false));
      input.lines.push_back(line);
    }
    return input;
  }

  /// The index of the last press ("down"), if there is one.
  [[nodiscard]] std::optional<std::size_t> last_press() const {
    for (std::size_t i = events.size(); i-- > 0;) {
      if (events[i].is_object() && events[i].value("event", "") == "down") return i;
    }
    return std::nullopt;
  }

  /// Game time of the event at `index`.
  [[nodiscard]] double time_of(std::size_t index) const { return events[index].value("t", 0.0); }

  /// Writes the first `count` events to `file`, as the program reads them back with --input.
  void write_first(std::size_t count, const std::filesystem::path& file) const {
    std::ofstream out(file);
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) out << lines[i] << '\n';
  }
};

}  // namespace test
