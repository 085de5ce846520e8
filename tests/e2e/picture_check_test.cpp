// Pictures that are missing, empty or cut short: the content check names each,
// and a run draws such a picture as nothing with one line naming it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "support/engine_harness.hpp"
#include "support/program_run.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

/// A picture of the main menu's play button, named by its scene only.
constexpr const char* kPicture = "sprites/btn_play.svg";

// One row of the table below: `make` does the damage to the copied picture, and `problem` is the
// text the check must print straight after the picture's name. `name` becomes the test's suffix,
// so it must be unique and hold only characters GoogleTest accepts in test names.
struct Damage {
  const char* name;
  std::function<void(const fs::path&)> make;
  const char* problem;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the
// struct's raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

void cut_in_half(const fs::path& picture) {
  // The front half stays, so the file still has bytes and reaches the parser instead of counting
  // as empty.
  fs::resize_file(picture, fs::file_size(picture) / 2);
}

// The last `problem` ends in a colon and a space because the parser's own reason follows, which
// the test leaves open.
const Damage kDamages[] = {
    {"Missing", [](const fs::path& picture) { fs::remove(picture); }, "missing"},
    {"Empty", [](const fs::path& picture) { fs::resize_file(picture, 0); }, "empty"},
    {"CutInHalf", cut_in_half, "does not parse: "},
};

class DamagedPicture : public testing::TestWithParam<Damage> {
 protected:
  DamagedPicture() {
    // The damage goes into a copy, so the content that other tests share stays whole.
    fs::copy(test::content_dir(), content_, fs::copy_options::recursive);
    GetParam().make(content_ / kPicture);
  }

  // `content_` is built from `scratch_`, so `scratch_` must stay declared first.
  test::ScratchFolder scratch_;
  fs::path content_ = scratch_.path() / "content";
};

TEST_P(DamagedPicture, FailsTheContentCheckNamingThePicture) {
  const auto result = test::run_program({"--check-content", "--content", content_.string()},
                                        scratch_.path() / "stderr.txt");

  EXPECT_EQ(result.exit_code, 1) << result.error_output;
  const std::string expected =
      "00_main_menu.json: picture '" + std::string(kPicture) + "': " + GetParam().problem;
  EXPECT_NE(result.error_output.find(expected), std::string::npos) << result.error_output;
  EXPECT_NE(result.error_output.find("1 fault"), std::string::npos) << result.error_output;
}

INSTANTIATE_TEST_SUITE_P(Picture, DamagedPicture, testing::ValuesIn(kDamages),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(DamagedPictureRun, ACutPictureIsDrawnAsNothingAndNamedOnce) {
  test::ScratchFolder scratch;
  const fs::path content = scratch.path() / "content";
  fs::copy(test::content_dir(), content, fs::copy_options::recursive);
  cut_in_half(content / kPicture);
  const fs::path log = scratch.path() / "run.log";

  const auto result = test::run_program(
      {"--headless", "--content", content.string(), "--screenshot",
       (scratch.path() / "menu.png").string(), "--screenshot-at", "2", "--log", log.string()},
      scratch.path() / "stderr.txt");

  EXPECT_EQ(result.exit_code, 0) << result.error_output;
  // Counting newlines makes a second warning, or the same one repeated on a later frame, fail the
  // test.
  EXPECT_EQ(std::count(result.error_output.begin(), result.error_output.end(), '\n'), 1)
      << result.error_output;
  // The bracket is left open so that more detail may follow the reason.
  EXPECT_NE(result.error_output.find(std::string(kPicture) + " (not a whole SVG document"),
            std::string::npos)
      << result.error_output;
  EXPECT_NE(result.error_output.find("drawn as nothing"), std::string::npos) << result.error_output;
}

}  // namespace
