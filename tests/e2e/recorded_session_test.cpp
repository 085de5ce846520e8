// A session played through the pointer, recorded, and replayed from the
// recording, ends in the same state: the recording holds everything the
// game received.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RecordedSession, ReplaysALevelPlayedByThePointerToTheSameDump) {
  test::ScratchFolder scratch;
  const fs::path recording = scratch.path() / "level1.jsonl";
  const fs::path played = scratch.path() / "played.json";
  const fs::path replayed = scratch.path() / "replayed.json";
  const fs::path errors = scratch.path() / "stderr.txt";
  const std::vector<std::string> level{"--headless", "--scene", "3", "--seconds", "30"};
  auto run = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = level;
    args.insert(args.end(), extra.begin(), extra.end());
    return test::run_program(args, errors).exit_code;
  };

  ASSERT_EQ(run({"--autoplay", "--record", recording.string(), "--dump", played.string()}), 0);
  ASSERT_EQ(run({"--input", recording.string(), "--dump", replayed.string()}), 0);

  const auto dump = nlohmann::json::parse(read_text(played));
  EXPECT_GT(dump["state"]["GameManager"]["ScoreCounter"].get<int>(), 100)
      << "the recorded session should have played well into the level";
  EXPECT_EQ(read_text(played), read_text(replayed));
}

}  // namespace
