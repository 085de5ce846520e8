#include "platform/frontend/content_location.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scratch_folder.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

const fs::path kInstalledRelative = "../share/pool-cleanup/content";

// A scratch folder with the places a program can run from: an installed
// prefix with its content, a build tree beside its checkout, and a copy of
// the program alone in a folder of its own.
class ContentLocationTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"prefix/bin", "prefix/share/pool-cleanup/content", "build",
                               "checkout/content", "copy/bin"}) {
      fs::create_directories(root() / folder);
    }
    fs::create_directory_symlink(root() / "build", root() / "build-link");
  }

  [[nodiscard]] fs::path root() const { return scratch_.path(); }

  [[nodiscard]] fs::path found(const fs::path& program_dir, const fs::path& build_dir,
                               const fs::path& build_content) const {
    return find_content_dir({.program_dir = root() / program_dir,
                             .installed_relative = kInstalledRelative,
                             .build_dir = build_dir.empty() ? fs::path{} : root() / build_dir,
                             .build_content_dir = root() / build_content});
  }

 private:
  test::ScratchFolder scratch_;
};

TEST_F(ContentLocationTest, PrefersTheInstalledContentThenTheBuildTreesOwn) {
  const struct {
    const char* what;
    const char* program_dir;
    const char* build_dir;
    const char* build_content;
    const char* expected;
  } cases[] = {
      {"installed", "prefix/bin", "build", "checkout/content", "prefix/share/pool-cleanup/content"},
      {"installed where it was built", "prefix/bin", "prefix/bin", "checkout/content",
       "prefix/share/pool-cleanup/content"},
      {"in its build tree", "build", "build", "checkout/content", "checkout/content"},
      {"build tree named through a link", "build", "build-link", "checkout/content",
       "checkout/content"},
      // Neither is there: the installed path, which the loading error then names.
      {"copied out of its build tree", "copy/bin", "build", "checkout/content",
       "copy/share/pool-cleanup/content"},
      {"in its build tree, checkout gone", "build", "build", "gone/content",
       "share/pool-cleanup/content"},
      // A build made to be installed names no build tree to fall back on.
      {"in the tree of a build made to be installed", "build", "", "checkout/content",
       "share/pool-cleanup/content"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(found(c.program_dir, c.build_dir, c.build_content), root() / c.expected) << c.what;
  }
}

}  // namespace
}  // namespace platform
