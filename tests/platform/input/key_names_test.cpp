// Keys by name in input scripts and recordings: every key the focus uses
// reads back as itself, and an unknown name is an error naming the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/content/content_error.hpp"
#include "platform/input/input_script.hpp"
#include "support/scratch_folder.hpp"

namespace {

using platform::InputEvent;
using Key = InputEvent::Key;

struct NamedKey {
  const char* name;
  Key key;
};

// Both directions of the first test run over this table, so a new key needs only a new row to be
// written, searched for and read back.
constexpr NamedKey kKeys[] = {
    {"Escape", Key::Escape}, {"Tab", Key::Tab},   {"Left", Key::Left},   {"Right", Key::Right},
    {"Up", Key::Up},         {"Down", Key::Down}, {"Enter", Key::Enter}, {"Space", Key::Space},
};

TEST(KeyNames, EveryKeyIsRecordedByNameAndReadBackAsItself) {
  test::ScratchFolder dir;
  const auto file = dir.path() / "keys.jsonl";
  {
    // The recorder lives only in this block. Its end destroys the recorder before the file is
    // opened for reading, since text still held in a buffer could otherwise be missing.
    platform::InputRecorder recorder(file);
    platform::GameTime time;
    for (const NamedKey& k : kKeys) {
      // Each key gets a frame of its own, so the order of the events in the file is plain.
      ++time.frame;
      recorder.record({.kind = InputEvent::Kind::KeyDown, .key = k.key}, time);
    }
    recorder.record({.kind = InputEvent::Kind::KeyUp, .key = Key::Tab, .shift = true}, time);
  }
  std::ifstream in(file);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  for (const NamedKey& k : kKeys) {
    // The text is checked as well as the events, because a wrong name used alike for writing and
    // reading would survive the round trip unnoticed.
    EXPECT_NE(text.find(std::string("\"key\":\"") + k.name + "\""), std::string::npos) << k.name;
  }
  const auto events = platform::read_input_script(file);
  // The one extra event is the release of Tab with Shift, which shows that both the kind and the
  // shift state are recorded.
  ASSERT_EQ(events.size(), std::size(kKeys) + 1);
  for (std::size_t i = 0; i < std::size(kKeys); ++i) {
    EXPECT_EQ(events[i].event, (InputEvent{.kind = InputEvent::Kind::KeyDown, .key = kKeys[i].key}))
        << kKeys[i].name;
  }
  EXPECT_EQ(events.back().event,
            (InputEvent{.kind = InputEvent::Kind::KeyUp, .key = Key::Tab, .shift = true}));
}

TEST(KeyNames, AnUnknownKeyNamesItsLine) {
  test::ScratchFolder dir;
  const auto file = dir.path() / "bad.jsonl";
  std::ofstream(file) << R"({"frame": 1, "event": "key_down", "key": "Tab"})" << '\n'
                      << R"({"frame": 2, "event": "key_down", "key": "tab"})" << '\n';
  try {
    platform::read_input_script(file);
    FAIL() << "no error";
  } catch (const platform::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find(R"(line 2: field 'key': unknown key "tab")"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
