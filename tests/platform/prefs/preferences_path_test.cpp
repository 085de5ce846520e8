/*
 * Pins down where the preferences file and the cache folder land for given values of the XDG
 * variables and `HOME`. Each case first fixes both variables with scoped overrides, then asks for
 * the path and compares it with the expected one. The overrides have to be alive during that call,
 * because the path depends on the process environment. When they go out of scope they put the old
 * values back, so one case cannot colour the next.
 */
#include "platform/prefs/preferences_path.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/io/user_folders.hpp"

namespace platform {
namespace {

/// Sets (or unsets, for nullopt) one environment variable for the life of the object,
/// then puts back what was there before.
class EnvironmentOverride {
 public:
  EnvironmentOverride(std::string name, const std::optional<std::string>& value)
      : name_(std::move(name)) {
    // `getenv` returns a pointer into the environment, which a later `setenv` may invalidate, so
    // the text is copied before `set` runs. For a variable that was unset, `previous_` stays empty
    // and the destructor unsets it again.
    if (const char* previous = std::getenv(name_.c_str())) {
      previous_ = previous;
    }
    set(value);
  }
  ~EnvironmentOverride() { set(previous_); }
  EnvironmentOverride(const EnvironmentOverride&) = delete;
  EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

 private:
  void set(const std::optional<std::string>& value) const {
    if (value) {
      // The 1 allows an existing value to be replaced. An empty string still sets the variable,
      // which keeps "DataHomeEmpty" distinct from "DataHomeUnset".
      setenv(name_.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }

  std::string name_;
  std::optional<std::string> previous_;
};

struct PathCase {
  const char* name;
  std::optional<std::string> xdg_data_home;
  std::optional<std::string> home;
  std::filesystem::path expected;
};

void PrintTo(const PathCase& path_case, std::ostream* out) {
  *out << path_case.name;
}

class PreferencesPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PreferencesPathTest, FollowsTheXdgRules) {
  const EnvironmentOverride xdg_data_home("XDG_DATA_HOME", GetParam().xdg_data_home);
  const EnvironmentOverride home("HOME", GetParam().home);

  EXPECT_EQ(default_preferences_path(), GetParam().expected);
}

const std::filesystem::path kInHome = "/home/kid/.local/share/pool-cleanup/preferences.sqlite3";
// With no usable data home and no home, the result is a relative path, so it depends on the folder
// the process runs in.
const std::filesystem::path kInCurrentFolder = "pool-cleanup/preferences.sqlite3";

INSTANTIATE_TEST_SUITE_P(
    Paths, PreferencesPathTest,
    ::testing::Values(PathCase{"DataHomeSet", "/srv/data", "/home/kid",
                               "/srv/data/pool-cleanup/preferences.sqlite3"},
                      PathCase{"DataHomeUnset", std::nullopt, "/home/kid", kInHome},
                      PathCase{"DataHomeEmpty", "", "/home/kid", kInHome},
                      PathCase{"DataHomeRelative", "data", "/home/kid", kInHome},
                      PathCase{"NoHomeEither", std::nullopt, std::nullopt, kInCurrentFolder},
                      PathCase{"HomeEmpty", "", "", kInCurrentFolder},
                      PathCase{"RelativeDataHomeAndNoHome", "data", std::nullopt,
                               kInCurrentFolder}),
    [](const ::testing::TestParamInfo<PathCase>& param_info) { return param_info.param.name; });

// The cache folder (the first frame's pictures) follows the same rules with
// its own variable and `.cache` in the home.
TEST(UserCacheFolder, FollowsTheXdgRules) {
  const struct {
    const char* name;
    std::optional<std::string> xdg_cache_home;
    std::optional<std::string> home;
    std::filesystem::path expected;
  } cases[] = {
      {"CacheHomeSet", "/srv/cache", "/home/kid", "/srv/cache/pool-cleanup"},
      {"CacheHomeRelative", "cache", "/home/kid", "/home/kid/.cache/pool-cleanup"},
      {"NoHomeEither", std::nullopt, std::nullopt, "pool-cleanup"},
  };
  for (const auto& c : cases) {
    // Built anew in each pass and undone at its end, so every case starts from the original
    // environment.
    const EnvironmentOverride xdg_cache_home("XDG_CACHE_HOME", c.xdg_cache_home);
    const EnvironmentOverride home("HOME", c.home);
    EXPECT_EQ(user_cache_folder(), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace platform
