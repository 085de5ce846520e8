// Input recorded in one run and replayed in another gives the same game (the
// program's --record and --input are in tests/e2e).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/object.hpp"
#include "platform/frontend/state_dump.hpp"
#include "platform/input/input_script.hpp"
#include "platform/render/camera.hpp"
#include "support/engine_harness.hpp"
#include "support/fixtures.hpp"
#include "support/follow_pointer.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using platform::InputEvent;

/// Follows the pointer while held and wears the tag "in" while it touches another collider.
class FollowPointer : public test::FollowPointer {
 public:
  void on_trigger_enter(platform::Collider& /*other*/) override { object().set_tag("in"); }
  void on_trigger_exit(platform::Collider& /*other*/) override { object().set_tag("out"); }
};

constexpr int kFrames = 40;

// Presses the piece and drags it onto the bin, in world units.
std::vector<platform::ScriptedEvent> drag_to_bin() {
  std::vector<platform::ScriptedEvent> script;
  const auto at = [&](std::uint64_t frame, InputEvent::Kind kind, float x) {
    script.push_back(
        {.frame = frame, .event = {.kind = kind, .screen = {x, 0.1f}}, .world_space = true});
  };
  at(2, InputEvent::Kind::PointerDown, 0);
  for (int i = 1; i <= 20; ++i)
    at(2 + i, InputEvent::Kind::PointerMove, 0.15f * static_cast<float>(i));
  at(25, InputEvent::Kind::PointerUp, 3);
  return script;
}

/// Runs the fixture scene on scripted input; records what it received when asked.
std::string play(platform::InputPlayer player, const fs::path& record_to = {}) {
  test::EngineHarness harness({.content = test::fixture_dir("pointer_play")});
  platform::Engine& engine = harness.engine();
  engine.registry().add<FollowPointer>("FollowPointer");
  std::optional<platform::InputRecorder> recorder;
  if (!record_to.empty()) {
    recorder.emplace(record_to);
    engine.set_input_observer(
        [&](const InputEvent& e, const platform::GameTime& t) { recorder->record(e, t); });
  }
  harness.load(0);
  for (int i = 0; i < kFrames; ++i) {
    const platform::GameTime& t = engine.time();
    player.feed(engine.input(), engine.camera(), t.frame + 1, t.time + harness.dt());
    harness.step();
  }
  EXPECT_EQ(engine.find("Piece")->tag(), "in");  // the script did reach the game
  return platform::dump_state(engine);
}

TEST(RecordReplay, ReplayingARecordingGivesTheSameDump) {
  test::ScratchFolder scratch;
  const fs::path recording = scratch.path() / "recording.jsonl";
  const std::string original = play(platform::InputPlayer(drag_to_bin()), recording);
  const std::string replayed = play(platform::InputPlayer(platform::read_input_script(recording)));
  EXPECT_EQ(original, replayed);
}

}  // namespace
