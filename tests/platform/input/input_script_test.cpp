// Scripted input is read line by line; a malformed line stops the run with
// an error naming the file, the line and the field.
#include "platform/input/input_script.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/content/content_error.hpp"
#include "support/fixtures.hpp"

namespace {

// One malformed line and what its error has to say. The name in `what` becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct BadLine {
  const char* what;
  std::string line;
  const char* field;  ///< the field the message names; "" where none applies
};

// GoogleTest finds this by argument type and prints the short name in place of the raw bytes of
// the struct.
void PrintTo(const BadLine& bad, std::ostream* out) {
  *out << bad.what;
}

class BadScriptLineTest : public testing::TestWithParam<BadLine> {};

TEST_P(BadScriptLineTest, NamesTheFileTheLineAndTheField) {
  // The bad line comes third, after a comment and a sound event.
  const std::string script =
      "# a comment\n"
      R"({"frame": 1, "event": "down", "x": 1, "y": 2})"
      "\n" +
      GetParam().line + "\n";
  try {
    (void)platform::parse_input_script(script, "taps.jsonl");
    // FAIL is reached only when nothing was thrown. An exception of another type passes the
    // handler below and fails the test by itself.
    FAIL() << "the script was accepted";
  } catch (const platform::ContentError& e) {
    const std::string message = e.what();
    // Searching backwards from position 0 can match only at the very start, so the message has to
    // begin with the file and the line. The comment counts as a line, which makes the bad one the
    // third.
    EXPECT_EQ(message.rfind("taps.jsonl: line 3", 0), 0u) << message;
    // Where the line is not an object, or has neither a frame nor a time, there is no single field
    // to blame and only the place is checked.
    if (*GetParam().field != '\0') {
      EXPECT_NE(message.find(std::string("field '") + GetParam().field + "'"), std::string::npos)
          << message;
    }
    // The error must stay on one line, even though the script it quotes from has several.
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

// The limits differ by field. 1e99999 is too large for a double, so the line fails as a whole with
// no field named, while 1e39 is a valid double but beyond a float's largest value of about 3.4e38,
// so the error can name x.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptLineTest,
    testing::Values(
        BadLine{"NotJson", R"({"frame": 1, "event": )", ""},
        BadLine{"NumberBeyondADouble", R"({"t": 1e99999, "event": "down", "x": 0, "y": 0})", ""},
        BadLine{"NotAnObject", "[1, 2]", ""},
        BadLine{"UnknownEvent", R"({"frame": 1, "event": "jump", "x": 0, "y": 0})", "event"},
        BadLine{"EventNotAName", R"({"frame": 1, "event": 3, "x": 0, "y": 0})", "event"},
        BadLine{"NegativeFrame", R"({"frame": -1, "event": "down", "x": 0, "y": 0})", "frame"},
        BadLine{"FractionalFrame", R"({"frame": 1.5, "event": "down", "x": 0, "y": 0})", "frame"},
        BadLine{"NegativeTime", R"({"t": -2, "event": "down", "x": 0, "y": 0})", "t"},
        BadLine{"TimeAsText", R"({"t": "soon", "event": "down", "x": 0, "y": 0})", "t"},
        BadLine{"NoMoment", R"({"event": "down", "x": 0, "y": 0})", ""},
        BadLine{"CoordinateBeyondAFloat", R"({"frame": 1, "event": "move", "x": 1e39, "y": 0})",
                "x"},
        BadLine{"MissingCoordinate", R"({"frame": 1, "event": "up", "x": 5})", "y"},
        BadLine{"UnknownSpace", R"({"frame": 1, "event": "up", "x": 5, "y": 5, "space": "camera"})",
                "space"},
        BadLine{"UnknownKey", R"({"frame": 1, "event": "key_down", "key": "Menu"})", "key"}),
    [](const auto& row) { return std::string(row.param.what); });

TEST(InputScript, ReadsTheFixtureScriptSkippingCommentsAndBlankLines) {
  const auto events =
      platform::read_input_script(test::fixture_dir("input_scripts") / "tap_drag_and_back.jsonl");
  // Comments and blank lines produce no events, so the indexes below count events and not lines of
  // the file.
  ASSERT_EQ(events.size(), 8u);
  EXPECT_TRUE(events[0].world_space);
  EXPECT_EQ(events[2].frame, 60u);
  EXPECT_EQ(events[6].frame, 120u);  // a frame wins over a time
  EXPECT_EQ(events[7].event.kind, platform::InputEvent::Kind::KeyUp);
}

TEST(InputScript, ReadsFramesTimesAndBothSpaces) {
  // The text opens with a blank line, ends one line in a carriage return and leaves the last
  // without a line end; none of these may add or spoil an event.
  const auto events = platform::parse_input_script(
      "\n"
      R"({"frame": 0, "event": "down", "x": 640, "y": 360})"
      "\n"
      R"({"t": 1.5, "event": "move", "x": 0.5, "y": -1, "space": "world"})"
      "\r\n"
      R"({"t": 2, "event": "key_up", "key": "Escape"})",
      "script");
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].frame, 0u);
  EXPECT_EQ(events[0].event.kind, platform::InputEvent::Kind::PointerDown);
  // An event given by time keeps its seconds and has no frame. Turning the time into a frame is
  // left to whoever plays the script.
  EXPECT_FALSE(events[1].frame.has_value());
  EXPECT_DOUBLE_EQ(events[1].time, 1.5);
  EXPECT_TRUE(events[1].world_space);
  EXPECT_EQ(events[2].event.key, platform::InputEvent::Key::Escape);
}

}  // namespace
