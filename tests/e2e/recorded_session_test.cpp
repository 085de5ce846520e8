// A session played through the pointer, recorded, and replayed from the
// recording, ends in the same state: the recording holds everything the
// game received. The program writes the recording it is asked for and
// replays it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/input/input_script.hpp"
#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, with no error, so two missing files would
// compare as equal. Each test therefore checks a dump's content as well as comparing the pair.
std::string read_text(const fs::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Runs the program with the arguments a test's runs share, then this run's
/// own; returns its exit code.
int run_with(const std::vector<std::string>& shared, const std::vector<std::string>& own,
             const fs::path& errors) {
  // Copied so that the shared list stays as it was for the test's next run.
  std::vector<std::string> args = shared;
  args.insert(args.end(), own.begin(), own.end());
  return test::run_program(args, errors).exit_code;
}

TEST(RecordedSession, ReplaysALevelPlayedByThePointerToTheSameDump) {
  test::ScratchFolder scratch;
  const fs::path recording = scratch.path() / "level1.jsonl";
  const fs::path played = scratch.path() / "played.json";
  const fs::path replayed = scratch.path() / "replayed.json";
  const fs::path errors = scratch.path() / "stderr.txt";
  // Both runs take these same arguments, so they stop at the same game time and their dumps can be
  // compared. Scene 3 is level 1, as scenes are numbered level + 2.
  const std::vector<std::string> level{"--headless", "--scene", "3", "--seconds", "30"};
  auto run = [&](const std::vector<std::string>& own) { return run_with(level, own, errors); };

  // Only this run has the built-in player; the replay below goes without --autoplay, so its
  // touches come from the recording alone.
  ASSERT_EQ(run({"--autoplay", "--record", recording.string(), "--dump", played.string()}), 0);
  ASSERT_EQ(run({"--input", recording.string(), "--dump", replayed.string()}), 0);

  // Parsing throws on empty or broken text, which fails the test before two empty dumps could pass
  // as equal.
  const auto dump = nlohmann::json::parse(read_text(played));
  // Two runs in which nothing happened would also match, so the score has to show real play.
  EXPECT_GT(dump["state"]["GameManager"]["ScoreCounter"].get<int>(), 100)
      << "the recorded session should have played well into the level";
  EXPECT_EQ(read_text(played), read_text(replayed));
}

TEST(RecordedSession, ProgramWritesTheRecordingAndReplaysItToTheSameDump) {
  test::ScratchFolder scratch;
  const fs::path script = scratch.path() / "script.jsonl";
  // The temporary stream closes at the end of this statement, so the script is fully on disk
  // before the program opens it.
  std::ofstream(script) << "# a press and a drag across the screen\n"
                        << R"({"frame": 2, "event": "down", "x": 0, "y": 0, "space": "world"})"
                        << "\n"
                        << R"({"t": 0.1, "event": "move", "x": 1.5, "y": -1, "space": "world"})"
                        << "\n"
                        << R"({"frame": 9, "event": "up", "x": 2, "y": -1, "space": "world"})"
                        << "\n";
  const fs::path recording = scratch.path() / "recording.jsonl";
  const fs::path first_dump = scratch.path() / "first.json";
  const fs::path second_dump = scratch.path() / "second.json";
  const fs::path errors = scratch.path() / "stderr.txt";
  // Twelve frames leave room for the last scripted event, the release at frame 9.
  const std::vector<std::string> common{"--headless", "--scene", "0", "--frames", "12"};
  auto run = [&](const std::vector<std::string>& own) { return run_with(common, own, errors); };
  ASSERT_EQ(run({"--input", script.string(), "--record", recording.string(), "--dump",
                 first_dump.string()}),
            0);
  // One recorded event for each of down, move and up; the script's "#" line is not an event.
  ASSERT_EQ(platform::read_input_script(recording).size(), 3u);
  ASSERT_EQ(run({"--input", recording.string(), "--dump", second_dump.string()}), 0);
  EXPECT_FALSE(read_text(first_dump).empty());
  EXPECT_EQ(read_text(first_dump), read_text(second_dump));
}

}  // namespace
