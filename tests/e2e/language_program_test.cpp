// The program's choice of language from the desktop's locale and from
// --lang, and the content check on a catalogue that lacks a text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/engine_harness.hpp"
#include "support/program_run.hpp"
#include "support/scoped_environment.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a log that was never written shows up as
// a failed search in the caller.
std::string read_file(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One row: `name` becomes the test's suffix, so it must be alphanumeric and unique, and `shown` is
// the language code expected in the log.
struct Locale {
  const char* name;
  const char* lang;  ///< LANG
  std::vector<std::string> arguments;
  const char* shown;
};

class ProgramLanguage : public testing::TestWithParam<Locale> {};

TEST_P(ProgramLanguage, IsPickedFromTheLocaleOrTheFlag) {
  test::ScratchFolder dir;
  // By POSIX order LC_ALL and LC_MESSAGES outrank LANG, so the values of the machine running the
  // test must not reach the program.
  const test::ScopedEnvironment all("LC_ALL", "");
  const test::ScopedEnvironment messages("LC_MESSAGES", "");
  const test::ScopedEnvironment lang("LANG", GetParam().lang);
  std::vector<std::string> arguments{"--headless", "--frames", "1", "--log",
                                     (dir.path() / "log.txt").string()};
  arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  const auto result = test::run_program(arguments, dir.path() / "stderr.txt");
  ASSERT_EQ(result.exit_code, 0) << result.error_output;
  // The closing quote matters: without it, 'pt' would also match a log that says 'pt-BR'.
  const std::string line = std::string("Texts shown in '") + GetParam().shown + "'";
  EXPECT_NE(read_file(dir.path() / "log.txt").find(line), std::string::npos) << line;
}

// de_AT falls back to plain de, while pt_BR keeps its region as pt-BR; xx and C end at en, and
// --lang fr beats a Russian locale.
INSTANTIATE_TEST_SUITE_P(
    Locales, ProgramLanguage,
    testing::Values(Locale{"AustrianGerman", "de_AT.UTF-8", {}, "de"},
                    Locale{"Unknown", "xx", {}, "en"}, Locale{"Plain", "C.UTF-8", {}, "en"},
                    Locale{"Brazil", "pt_BR.UTF-8", {}, "pt-BR"},
                    Locale{"FlagOverLocale", "ru_RU.UTF-8", {"--lang", "fr"}, "fr"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ProgramLanguageCheck, AMissingTextNamesTheLanguageTheFileAndTheId) {
  test::ScratchFolder dir;
  const fs::path content = dir.path() / "content";
  // The catalogue is edited below, so the program is pointed at a copy.
  fs::copy(test::content_dir(), content, fs::copy_options::recursive);
  const fs::path catalogue = content / "texts" / "de.po";
  // Read in full before the same path is opened for writing, which empties it.
  const std::string text = read_file(catalogue);
  // The temporary stream closes at the end of this statement, so the shortened catalogue is on
  // disk before the program starts. If the pattern matches nothing, the text is written back
  // unchanged.
  std::ofstream(catalogue) << std::regex_replace(
      text, std::regex("msgid \"selection.title\"\nmsgstr \"[^\"]*\"\n"), "");

  const auto result = test::run_program({"--check-content", "--content", content.string()},
                                        dir.path() / "stderr.txt");
  EXPECT_NE(result.exit_code, 0);
  EXPECT_NE(result.error_output.find("01_level_selection.json [de]: object 'Heading': text id "
                                     "'selection.title' is not in the catalogue of 'de'"),
            std::string::npos)
      << result.error_output;
  EXPECT_NE(result.error_output.find("1 fault"), std::string::npos) << result.error_output;
}

}  // namespace
