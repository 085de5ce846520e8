// The grown-ups' corner through the program, as a grown-up uses it: the gate
// answered by reading its question, two settings chosen, and the next start
// on the same preference file plays by them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/locale/number_words.hpp"
#include "support/engine_harness.hpp"
#include "support/program_run.hpp"
#include "support/scoped_environment.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Where the menu's controls are, in world units (the scene's own places).
struct Place {
  float x;
  float y;
};
constexpr Place kCornerButton{-5.75f, 2.15f};
constexpr Place kGateAnswers[] = {{-2.55f, -0.8f}, {-0.85f, -0.8f}, {0.85f, -0.8f}, {2.55f, -0.8f}};
constexpr Place kScanButton{0.2f, 0.7f};
constexpr Place kClockButton{1.55f, -0.45f};
constexpr Place kLanguageButton{1.55f, -1.6f};
/// Three taps on the language: the device's, English, Español, Français.
constexpr int kTapsToFrench = 3;
/// Three taps on the clock: normal, 1.5x, 2x, no limit.
constexpr int kTapsToNoLimit = 3;
/// Longer than a level's clock at its normal pace.
constexpr double kPastTheClock = 200;

json read_json(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

const json* object_named(const json& dump, const std::string& name) {
  for (const json& o : dump["objects"]) {
    if (o["name"] == name) return &o;
  }
  return nullptr;
}

class GrownUpsSettings : public testing::Test {
 protected:
  /// Writes taps, half a second apart from `start`, as a script.
  fs::path script(const std::string& name, const std::vector<Place>& taps, double start = 2) {
    const fs::path file = scratch_.path() / name;
    std::ofstream out(file);
    double t = start;
    for (const Place& p : taps) {
      for (const char* event : {"down", "up"}) {
        out << json{{"t", t}, {"event", event}, {"x", p.x}, {"y", p.y}, {"space", "world"}}.dump()
            << '\n';
        t += 0.1;
      }
      t += 0.4;
    }
    return file;
  }
  test::ProgramResult run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--headless", "--prefs", prefs_.string()});
    return test::run_program(arguments, scratch_.path() / "stderr.txt");
  }

  /// The button of the gate that shows the number its question names (the run
  /// shows English: no language is asked for and none is kept).
  int right_answer(const json& dump) {
    const std::string question = (*object_named(dump, "GateQuestion"))["text"];
    for (int b = 1; b <= 4; ++b) {
      const json* text = object_named(dump, "GateAnswer" + std::to_string(b) + "Text");
      if (text == nullptr) continue;
      const auto words =
          platform::number_in_words("en", std::stoi((*text)["text"].get<std::string>()));
      if (words && question.ends_with(" " + *words)) return b;
    }
    ADD_FAILURE() << "no button shows the number asked for: " << question;
    return 1;
  }

  test::ScratchFolder scratch_;
  fs::path prefs_ = scratch_.path() / "preferences.sqlite3";
};

TEST_F(GrownUpsSettings, ScanningAndNoTimeLimitChosenInTheCornerHoldAtTheNextStart) {
  // The grown-up opens the gate and reads it.
  const fs::path asked = scratch_.path() / "asked.json";
  ASSERT_EQ(run({"--scene", "0", "--seconds", "2.5", "--input",
                 script("open.jsonl", {kCornerButton}).string(), "--dump", asked.string()})
                .exit_code,
            0);
  const Place answer = kGateAnswers[right_answer(read_json(asked)) - 1];

  // The same start again (the same seed draws the same question), answered,
  // then scanning on and the clock without limit.
  std::vector<Place> taps{kCornerButton, answer, kScanButton};
  for (int k = 0; k < kTapsToNoLimit; ++k) taps.push_back(kClockButton);
  const fs::path chosen = scratch_.path() / "chosen.json";
  ASSERT_EQ(run({"--scene", "0", "--seconds", "6", "--input", script("choose.jsonl", taps).string(),
                 "--dump", chosen.string()})
                .exit_code,
            0);
  const json corner = read_json(chosen);
  EXPECT_EQ((*object_named(corner, "CornerClockText"))["text"], "No time limit");
  EXPECT_EQ((*object_named(corner, "CornerScanText"))["text"], "On");

  // The next start: level 1 outlasts its clock, and the ring scans by itself.
  const fs::path level = scratch_.path() / "level.json";
  const fs::path log = scratch_.path() / "level.log";
  ASSERT_EQ(run({"--scene", "3", "--seconds", std::to_string(kPastTheClock), "--dump",
                 level.string(), "--log", log.string()})
                .exit_code,
            0);
  const json after = read_json(level);
  EXPECT_TRUE((*object_named(after, "ClockPace"))["active"].get<bool>());
  EXPECT_FALSE(after["focus"].is_null()) << "the ring does not scan";
  std::ifstream in(log);
  const std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(logged.find(" Reload Scene "), std::string::npos) << "the level timed out";
}

TEST_F(GrownUpsSettings, FrenchChosenInTheCornerHoldsAtTheNextStartOverTheSystemsLanguage) {
  const test::ScopedEnvironment all("LC_ALL", "");
  const test::ScopedEnvironment messages("LC_MESSAGES", "");
  const fs::path asked = scratch_.path() / "asked.json";
  {
    // An English system: the gate asks in English.
    const test::ScopedEnvironment english("LANG", "en_GB.UTF-8");
    ASSERT_EQ(run({"--scene", "0", "--seconds", "2.5", "--input",
                   script("open.jsonl", {kCornerButton}).string(), "--dump", asked.string()})
                  .exit_code,
              0);
    std::vector<Place> taps{kCornerButton, kGateAnswers[right_answer(read_json(asked)) - 1]};
    for (int k = 0; k < kTapsToFrench; ++k) taps.push_back(kLanguageButton);
    const fs::path chosen = scratch_.path() / "chosen.json";
    ASSERT_EQ(run({"--scene", "0", "--seconds", "6", "--input",
                   script("choose.jsonl", taps).string(), "--dump", chosen.string()})
                  .exit_code,
              0);
    const json corner = read_json(chosen);
    EXPECT_EQ((*object_named(corner, "CornerLanguageText"))["text"], "Français");
    EXPECT_EQ((*object_named(corner, "CornerSoundText"))["text"], "Oui");
  }
  // The next start, on a German system: the kept choice wins.
  const test::ScopedEnvironment german("LANG", "de_DE.UTF-8");
  const fs::path menu = scratch_.path() / "menu.json";
  ASSERT_EQ(run({"--scene", "0", "--seconds", "1", "--dump", menu.string()}).exit_code, 0);
  EXPECT_EQ((*object_named(read_json(menu), "TitleText"))["text"], "Piscine propre");
}

}  // namespace
