// The content check's measure of texts against their panels, on a fixture
// scene with texts that fit and texts that do not.
#include "game/content_check/text_fit.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/render/sdl/font_lookup.hpp"
#include "support/engine_harness.hpp"
#include "support/fixtures.hpp"

namespace {

TEST(TextFit, NamesEveryTextThatRunsPastItsPanelAndNoOther) {
  if (!platform::find_font(platform::font_candidates(true))) GTEST_SKIP() << "no font installed";
  test::EngineHarness game({.scene = 0, .content = test::fixture_dir("text_panels")});
  std::ostringstream out;
  const int faults = game::check_text_fit(game.engine(), "texts.json", out);
  const std::string report = out.str();

  const struct {
    const char* object;
    const char* said;  ///< what the line says besides the object, or null when it fits
  } cases[] = {
      {"Fits", nullptr},
      {"TooLong", "runs past NarrowPanel (left by"},
      // Within the picture, but past its banner, where the title's text belongs.
      {"PastTheBanner", "runs past Banner (right by"},
      {"OwnBox", nullptr},
      {"Loose", "runs past the view (right by"},
      {"LooseInside", nullptr},
  };
  int expected = 0;
  for (const auto& c : cases) {
    const std::string line = std::string("texts.json: object '") + c.object + "'";
    const auto at = report.find(line);
    if (c.said == nullptr) {
      EXPECT_EQ(at, std::string::npos) << c.object << " fits, yet:\n" << report;
      continue;
    }
    ++expected;
    ASSERT_NE(at, std::string::npos) << c.object << " not named:\n" << report;
    EXPECT_NE(report.find(c.said, at), std::string::npos) << report;
  }
  EXPECT_EQ(faults, expected) << report;
}

}  // namespace
