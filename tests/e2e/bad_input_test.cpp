// The program on input it cannot use: bad flag values, files it cannot read
// or write, malformed content. Each ends the run with one line on standard
// error naming the flag, the file or the field, and an exit code (never a
// signal, never a run that does not end).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/game_harness.hpp"
#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

// The tables below expect kUsage where a flag's value is unusable in itself or two flags share a
// file, and kFault where the trouble shows when a file or folder is opened, read or written.
constexpr int kUsage = 2;  // a command line that cannot be run as given
constexpr int kFault = 1;  // the run could not read or write what it was given

/// A content folder with the shipped sounds and prefabs and one scene 0.
fs::path content_with_menu(const fs::path& folder, const std::string& scene) {
  const fs::path content = folder / "content";
  // Comes first because neither the recursive copies nor the output stream below makes missing
  // parent folders.
  fs::create_directories(content / "scenes");
  fs::copy(test::content_dir() / "sounds", content / "sounds", fs::copy_options::recursive);
  fs::copy(test::content_dir() / "prefabs", content / "prefabs", fs::copy_options::recursive);
  // The unnamed stream closes at the end of the statement, so the scene is wholly on disk before
  // the caller starts the program. The scene text is written as given, malformed or not.
  std::ofstream(content / "scenes" / "00_menu.json") << scene;
  return content;
}

// A case holds a function rather than ready arguments because the scratch folder has no path until
// the test runs. The function may also write the files its arguments point to.
struct BadInput {
  // Becomes the end of the test's name, so it has to be unique in the table and made of letters,
  // digits or underscores.
  const char* name;
  /// The arguments after --headless --frames 1, given the scratch folder.
  std::function<std::vector<std::string>(const fs::path&)> arguments;
  int exit_code;
  /// Texts the one line must hold; "@" stands for the scratch folder.
  std::vector<std::string> names;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const BadInput& bad, std::ostream* out) {
  *out << bad.name;
}

// Gives the lambdas below their return type: a lambda cannot deduce one from a bare braced list.
std::vector<std::string> just(std::vector<std::string> arguments) {
  return arguments;
}

const BadInput kBadInputs[] = {
    // Flags whose values would run forever, or make a view no machine holds.
    {"SecondsNotANumber",
     [](auto&) {
       return just({"--seconds", "nan"});
     },
     kUsage,
     {"--seconds"}},
    {"SecondsBeyondADay",
     [](auto&) {
       // This parses as a finite double, so it is the range that has to refuse it, unlike the nan
       // above.
       return just({"--seconds", "1e300"});
     },
     kUsage,
     {"--seconds"}},
    {"NegativeFrames",
     [](auto&) {
       // The test has already put --frames 1 in front, so the flag comes twice here and the second
       // value must be judged too.
       return just({"--frames", "-1"});
     },
     kUsage,
     {"--frames"}},
    {"ScreenshotAtNotANumber",
     [](const fs::path& at) {
       return just({"--screenshot-at", "nan", "--screenshot", (at / "s.png").string()});
     },
     kUsage,
     {"--screenshot-at"}},
    {"SizeWithJunk",
     [](auto&) {
       // The text starts with a usable size, so reading just the leading numbers would let it
       // through.
       return just({"--size", "1280x720junk"});
     },
     kUsage,
     {"--size"}},
    {"SizeBeyondAnyDisplay",
     [](auto&) {
       return just({"--size", "20000x20000"});
     },
     kUsage,
     {"--size"}},
    // Files the run cannot write.
    {"LogIsAFolder",
     [](const fs::path& at) {
       return just({"--log", at.string()});
     },
     kFault,
     {"--log", "@"}},
    {"LogInAMissingFolder",
     [](const fs::path& at) {
       return just({"--log", (at / "missing" / "run.log").string()});
     },
     kFault,
     {"--log", "@/missing/run.log"}},
    {"LogOnAFullDevice",
     [](auto&) {
       // /dev/full opens like any file and fails on writing with no space left, so the fault
       // appears when the output is written or flushed, not when it is opened.
       return just({"--log", "/dev/full"});
     },
     kFault,
     {"--log", "/dev/full"}},
    {"DumpInAMissingFolder",
     [](const fs::path& at) {
       return just({"--dump", (at / "missing" / "dump.json").string()});
     },
     kFault,
     {"--dump", "@/missing/dump.json"}},
    {"DumpOnAFullDevice",
     [](auto&) {
       return just({"--dump", "/dev/full"});
     },
     kFault,
     {"--dump", "/dev/full"}},
    {"ScreenshotOnAFullDevice",
     [](auto&) {
       return just({"--screenshot", "/dev/full"});
     },
     kFault,
     {"--screenshot", "/dev/full"}},
    {"ScreenshotInAMissingFolder",
     [](const fs::path& at) {
       return just({"--screenshot", (at / "missing" / "s.png").string()});
     },
     kFault,
     {"--screenshot", "@/missing/s.png"}},
    {"RecordingOnAFullDevice",
     [](const fs::path& at) {
       // The press falls in frame 0, the one frame of the run, so that the run has input to
       // record.
       std::ofstream(at / "press.jsonl") << R"({"frame": 0, "event": "down", "x": 1, "y": 1})";
       return just({"--input", (at / "press.jsonl").string(), "--record", "/dev/full"});
     },
     kFault,
     {"--record", "/dev/full"}},
    {"PreferencesAreAFolder",
     [](const fs::path& at) {
       return just({"--prefs", at.string()});
     },
     kFault,
     {"--prefs", "@", "not a preference store"}},
    // Input and content it cannot read.
    {"ScriptWithANegativeFrame",
     [](const fs::path& at) {
       std::ofstream(at / "taps.jsonl") << R"({"frame": -1, "event": "down", "x": 1, "y": 1})";
       return just({"--input", (at / "taps.jsonl").string()});
     },
     kFault,
     {"@/taps.jsonl: line 1", "'frame'"}},
    // A line read whole would take any amount of memory (/dev/zero has no line end).
    {"ScriptWithNoLineEnd",
     [](auto&) {
       return just({"--input", "/dev/zero"});
     },
     kFault,
     {"/dev/zero: line 1", "longer than 64 KiB"}},
    {"ScriptWithALineLongerThanAnyEvent",
     [](const fs::path& at) {
       std::ofstream(at / "long.jsonl") << "# taps\n{\"frame\": 0, \"event\": \"down\", \"x\": 1, "
                                        << std::string(70 * 1024, ' ') << "\"y\": 1}\n";
       return just({"--input", (at / "long.jsonl").string()});
     },
     kFault,
     {"@/long.jsonl: line 2", "longer than 64 KiB"}},
    {"SceneWithANumberBeyondADouble",
     [](const fs::path& at) {
       // The number fits the JSON grammar but not a double, whose largest value is about 1.8e308.
       return just(
           {"--content",
            content_with_menu(at, R"({"objects": [{"name": "M", "scale": 1e99999}]})").string()});
     },
     kFault,
     {"00_menu.json"}},
    {"PrefabNameLongerThanAFileName",
     [](const fs::path& at) {
       // Common file systems allow 255 bytes in a file name, so looking up a name of 300 gives an
       // error of its own rather than a plain "not found". The line must still name the scene
       // file, the object and the field.
       const std::string scene =
           R"({"objects": [{"name": "M", "prefab": ")" + std::string(300, 'p') + R"("}]})";
       return just({"--content", content_with_menu(at, scene).string()});
     },
     kFault,
     {"00_menu.json", "'M'", "'prefab'"}},
    {"SoundRecipeWithANumberBeyondADouble",
     [](const fs::path& at) {
       // An empty but valid scene leaves the recipes as the sole fault.
       const fs::path content = content_with_menu(at, R"({"objects": []})");
       std::ofstream(content / "sounds" / "recipes.json")
           << R"({"s": {"layers": [{"wave": "sine", "freq": 1e99999, "duration": 1}]}})";
       return just({"--content", content.string()});
     },
     kFault,
     {"recipes.json"}},
};

class BadInputTest : public testing::TestWithParam<BadInput> {
 protected:
  // GoogleTest builds a new fixture for each case, so no case sees files left by another.
  test::ScratchFolder scratch;
};

TEST_P(BadInputTest, EndsWithOneLineNamingItAndAnExitCode) {
  const BadInput& bad = GetParam();
  // The case works in a subfolder, which keeps stderr.txt out of the folder being checked.
  const fs::path work = scratch.path() / "work";
  fs::create_directories(work);
  std::vector<std::string> arguments = {"--headless", "--frames", "1"};
  // Runs after the folder is made, since some cases write their input files into it here.
  for (const std::string& a : bad.arguments(work)) arguments.push_back(a);

  const auto run = test::run_program(arguments, scratch.path() / "stderr.txt");

  EXPECT_EQ(run.exit_code, bad.exit_code) << run.error_output;
  // Exactly one line end: a silent failure fails here just as a longer report does.
  EXPECT_EQ(std::count(run.error_output.begin(), run.error_output.end(), '\n'), 1)
      << run.error_output;
  // Taken by value because the "@" is replaced in place: "@/missing/run.log" becomes the work
  // folder's path followed by /missing/run.log.
  for (std::string name : bad.names) {
    if (name.starts_with('@')) name.replace(0, 1, work.string());
    EXPECT_NE(run.error_output.find(name), std::string::npos) << name << " in " << run.error_output;
  }
  // Nothing is made or moved: no missing folder created, nothing set aside.
  EXPECT_FALSE(fs::exists(work / "missing"));
  // Matters most for the cases that pass this folder itself as the log or the preference store: it
  // must not be renamed or replaced.
  EXPECT_TRUE(fs::is_directory(work));
}

INSTANTIATE_TEST_SUITE_P(Runs, BadInputTest, testing::ValuesIn(kBadInputs),
                         [](const auto& row) { return std::string(row.param.name); });

// The first flag gets the plain path of out.txt and the second gets whatever second_name makes of
// it.
struct SharedPath {
  const char* name;
  const char* first_flag;
  const char* second_flag;
  /// How the second flag spells the same file, given the scratch folder.
  std::function<fs::path(const fs::path&)> second_name;
};

void PrintTo(const SharedPath& shared, std::ostream* out) {
  *out << shared.name;
}

// The spelling through sub/.. differs as text yet leads to the same file, so comparing the two
// strings as typed would miss it.
const SharedPath kSharedPaths[] = {
    {"LogAndDump", "--log", "--dump", [](const fs::path& at) { return at / "out.txt"; }},
    {"LogAndPrefsSpeltTwoWays", "--log", "--prefs",
     [](const fs::path& at) { return at / "sub" / ".." / "out.txt"; }},
    {"DumpAndScreenshot", "--dump", "--screenshot",
     [](const fs::path& at) { return at / "out.txt"; }},
    {"RecordingOverItsOwnInput", "--input", "--record",
     [](const fs::path& at) { return at / "out.txt"; }},
};

class SharedPathTest : public testing::TestWithParam<SharedPath> {};

// Refused before anything is written: the one file keeps what it held.
TEST_P(SharedPathTest, IsRefusedBeforeAnythingIsWritten) {
  const SharedPath& shared = GetParam();
  test::ScratchFolder scratch;
  // The path through sub/.. resolves on disk only if sub exists.
  fs::create_directories(scratch.path() / "sub");
  const fs::path file = scratch.path() / "out.txt";
  const std::string script = R"({"frame": 0, "event": "down", "x": 1, "y": 1})"
                             "\n";
  // An input script has to exist beforehand. In the other cases out.txt is absent at the start, so
  // finding it afterwards would show that an output had been opened.
  const bool is_input = std::string(shared.first_flag) == "--input";
  if (is_input) std::ofstream(file) << script;

  const auto run =
      test::run_program({"--headless", "--frames", "1", shared.first_flag, file.string(),
                         shared.second_flag, shared.second_name(scratch.path()).string()},
                        scratch.path() / "stderr.txt");

  EXPECT_EQ(run.exit_code, kUsage) << run.error_output;
  EXPECT_EQ(std::count(run.error_output.begin(), run.error_output.end(), '\n'), 1)
      << run.error_output;
  // The flags are expected in the order of the table, as in "--log and --dump".
  EXPECT_NE(run.error_output.find(std::string(shared.first_flag) + " and " + shared.second_flag),
            std::string::npos)
      << run.error_output;
  if (is_input) {
    std::ifstream in(file);
    // Opening the file for recording would have emptied it, so the whole text is compared.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), script);
  } else {
    EXPECT_FALSE(fs::exists(file));
  }
}

INSTANTIATE_TEST_SUITE_P(Outputs, SharedPathTest, testing::ValuesIn(kSharedPaths),
                         [](const auto& row) { return std::string(row.param.name); });

// The exception to the rule above: both flags name the same path, but a device holds no contents
// for one output to overwrite.
TEST(SharedPath, ADeviceMayTakeSeveralOutputs) {
  test::ScratchFolder scratch;
  const auto run = test::run_program(
      {"--headless", "--frames", "1", "--log", "/dev/null", "--dump", "/dev/null"},
      scratch.path() / "stderr.txt");
  EXPECT_EQ(run.exit_code, 0) << run.error_output;
}

TEST(ContentCheck, NamesTheFileOfANumberBeyondADouble) {
  test::ScratchFolder scratch;
  const fs::path content = scratch.path() / "content";
  fs::copy(test::content_dir(), content, fs::copy_options::recursive);
  // Replaces the prefab in the scratch copy, so the shipped content stays as it is.
  std::ofstream(content / "prefabs" / "bin.json") << R"({"name": "Bin", "scale": 1e99999})";

  const auto run = test::run_program({"--check-content", "--content", content.string()},
                                     scratch.path() / "stderr.txt");
  EXPECT_EQ(run.exit_code, kFault) << run.error_output;
  // A number out of range is reported as invalid JSON, although its spelling fits the grammar.
  EXPECT_NE(run.error_output.find("bin.json: not valid JSON"), std::string::npos)
      << run.error_output;
}

}  // namespace
