/*
 * Turns two number texts into one clock text, once at start-up and then at the end of each frame.
 * Every pass parses both sources afresh and keeps no state between frames. If a reference is
 * missing or a source is not a plain whole number, the pass ends early and the face keeps its last
 * text.
 */
#include "game/effects/clock_face.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "platform/engine/field_reader.hpp"

namespace game {

namespace {
constexpr std::string_view kMinutesField = "minutes";
constexpr std::string_view kSecondsField = "seconds";
constexpr std::string_view kFaceField = "face";
constexpr int kSecondsPerMinute = 60;
constexpr int kTensOfSeconds = 10;

/// The number a clock text shows; none when it holds something else.
bool read_number(const platform::TextMesh* text, int& value) {
  if (text == nullptr) return false;
  const std::string& s = text->text;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Parsing must also use up the whole text: "12s" yields 12 but stops before the end, so it is
  // refused.
  return error == std::errc{} && end == s.data() + s.size();
}
}  // namespace

std::string clock_face_text(int minutes, int seconds) {
  // Going through total seconds carries a 60 into the minutes: 2 and 60 make 180, shown as 3:00. A
  // negative total becomes 0.
  const int left = std::max(0, minutes * kSecondsPerMinute + seconds);
  const int m = left / kSecondsPerMinute;
  const int s = left % kSecondsPerMinute;
  std::string text = std::to_string(m) + ':';
  if (s < kTensOfSeconds) text += '0';
  return text + std::to_string(s);
}

void ClockFace::read_fields(platform::FieldReader& fields) {
  minutes = fields.text_mesh(kMinutesField);
  seconds = fields.text_mesh(kSecondsField);
  face = fields.text_mesh(kFaceField);
}

void ClockFace::start() {
  show();
  start_routine(follow());
}

platform::Routine ClockFace::follow() {
  while (true) {
    co_await platform::end_of_frame();
    show();
  }
}

void ClockFace::show() {
  platform::TextMesh* shown = face.get_or_report(*this, kFaceField);
  int m = 0;
  int s = 0;
  if (shown == nullptr || !read_number(minutes.get_or_report(*this, kMinutesField), m) ||
      !read_number(seconds.get_or_report(*this, kSecondsField), s)) {
    return;
  }
  shown->text = clock_face_text(m, s);
}

}  // namespace game
