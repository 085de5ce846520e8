// The content check's measure of texts against their panels, on a fixture
// scene with texts that fit and texts that do not.
#include "game/content_check/text_fit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "game/content_check/gate_question_fit.hpp"
#include "game/grown_ups/grown_up_gate.hpp"
#include "game/state/scene_numbers.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sdl/font_lookup.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_ink_box.hpp"
#include "support/engine_harness.hpp"
#include "support/fixtures.hpp"
#include "support/game_harness.hpp"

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

// Ink that passes its panel by less than a pixel of the largest view is
// anti-aliasing; a little more is a text that does not fit.
TEST(TextFit, ATextPastItsPanelByUnderAPixelPassesAndByOverItIsNamed) {
  if (!platform::find_font(platform::font_candidates(true))) GTEST_SKIP() << "no font installed";
  // The largest view shows 7.2 units in 1440 pixels.
  constexpr float kPixel = 7.2f / 1440;
  constexpr float kJustUnder = kPixel * 0.8f;
  constexpr float kJustOver = kPixel * 1.2f;
  test::EngineHarness game;
  platform::GameObject& loose = game.engine().create_object("Loose");
  auto& text = loose.add<platform::TextMesh>();
  text.text = "Wide";
  float widest = 0;
  for (const int height : game::kTextFitViewHeights) {
    const auto ink = platform::text_ink_box(text, height);
    ASSERT_TRUE(ink);
    widest = std::max(widest, ink->max.x);
  }
  const float view_right = platform::Camera::kHalfHeight * platform::Camera::kDefaultAspect;
  for (const auto& [past, named] : {std::pair{kJustUnder, false}, std::pair{kJustOver, true}}) {
    loose.set_position({view_right - widest + past, 0, 0});
    std::ostringstream out;
    EXPECT_EQ(game::check_text_fit(game.engine(), "edge.json", out), named ? 1 : 0)
        << "past by " << past << ":\n"
        << out.str();
  }
}

// The gate's question is measured with each number it may ask for in words,
// not with the place of the number empty: grown until the unfilled question
// only just fits, a filled one is named, and the scene's text is left alone.
TEST(GateQuestionFit, IsMeasuredWithTheNumberInWords) {
  if (!platform::find_font(platform::font_candidates(true))) GTEST_SKIP() << "no font installed";
  test::GameHarness game({.scene = game::kMainMenuScene});
  std::ostringstream as_made;
  EXPECT_EQ(game::check_gate_question_fit(game.engine(), "menu.json", as_made), 0) << as_made.str();

  platform::GameObject& question = game.object(game::GrownUpGate::kQuestionObject);
  const std::string unfilled = question.get<platform::TextMesh>().text;
  ASSERT_NE(unfilled.find("{number}"), std::string::npos) << unfilled;
  const platform::Vec3 scale = question.local_scale();
  constexpr float kGrowStep = 0.02f;
  float grown = 1;
  const auto grow_to = [&](float by) {
    question.set_local_scale({scale.x * by, scale.y * by, scale.z});
  };
  while (!game::text_fit_fault(question)) grow_to(grown += kGrowStep);
  grow_to(grown -= kGrowStep);
  ASSERT_FALSE(game::text_fit_fault(question));

  std::ostringstream out;
  EXPECT_EQ(game::check_gate_question_fit(game.engine(), "menu.json", out), 1);
  EXPECT_NE(out.str().find("menu.json: object 'GateQuestion': text \"Tap the number "),
            std::string::npos)
      << out.str();
  EXPECT_EQ(out.str().find("{number}"), std::string::npos) << out.str();
  EXPECT_EQ(question.get<platform::TextMesh>().text, unfilled);
}

}  // namespace
