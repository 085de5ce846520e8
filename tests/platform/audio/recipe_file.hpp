#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace audio_test {

/// A recipe file with the given text in a folder of its own, removed afterwards.
/// The folder is laid out like a content folder: <folder>/sounds/recipes.json.
class RecipeFile {
 public:
  explicit RecipeFile(std::string_view text) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("pool-audio-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(folder_ / "sounds");
    std::ofstream(path()) << text;
  }
  ~RecipeFile() { std::filesystem::remove_all(folder_); }
  RecipeFile(const RecipeFile&) = delete;
  RecipeFile& operator=(const RecipeFile&) = delete;

  [[nodiscard]] const std::filesystem::path& content_folder() const { return folder_; }
  [[nodiscard]] std::filesystem::path path() const { return folder_ / "sounds" / "recipes.json"; }

 private:
  std::filesystem::path folder_;
};

}  // namespace audio_test
