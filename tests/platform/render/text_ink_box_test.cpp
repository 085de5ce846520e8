// Text measured as the renderer draws it: where its ink lies around the
// text's object for each alignment, and how that holds across view sizes.
#include "platform/render/text_ink_box.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/render/sdl/font_lookup.hpp"
#include "platform/render/sprite.hpp"

namespace platform {
namespace {

/// The ink box of `words` at letter height 0.5 on a view `view_height` pixels high.
std::optional<TextBox> ink_of(const std::string& words, int view_height,
                              TextMesh::Align align = TextMesh::Align::Center) {
  TextMesh text;
  text.text = words;
  text.size = 0.5f;
  text.align = align;
  return text_ink_box(text, view_height);
}

class TextInkBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!find_font(font_candidates(true))) GTEST_SKIP() << "no DejaVu font installed";
  }
};

TEST_F(TextInkBoxTest, TheAlignmentSaysWhichSideOfTheObjectTheTextGoes) {
  constexpr float kEven = 0.02f;
  const struct {
    TextMesh::Align align;
    const char* what;
    bool (*placed)(const TextBox&);
  } cases[] = {
      {TextMesh::Align::Left, "left: starts at the object",
       [](const TextBox& b) { return std::abs(b.min.x) < kEven && b.max.x > 1; }},
      {TextMesh::Align::Right, "right: ends at the object",
       [](const TextBox& b) { return std::abs(b.max.x) < kEven && b.min.x < -1; }},
      {TextMesh::Align::Center, "centre: as far either side",
       [](const TextBox& b) { return std::abs(b.min.x + b.max.x) < kEven && b.max.x > 0.5f; }},
  };
  for (const auto& c : cases) {
    const auto box = ink_of("Pool Cleanup", 720, c.align);
    ASSERT_TRUE(box) << c.what;
    EXPECT_TRUE(c.placed(*box)) << c.what << ": x from " << box->min.x << " to " << box->max.x;
    // Capitals and a descender, about the letter height, around the middle.
    EXPECT_GT(box->max.y, 0.1f) << c.what;
    EXPECT_LT(box->min.y, -0.1f) << c.what;
    EXPECT_LT(box->max.y - box->min.y, 0.6f) << c.what;
  }
}

TEST_F(TextInkBoxTest, LinesStackAndTheWidestLineSetsTheWidth) {
  const auto one = ink_of("a long first line", 720);
  const auto two = ink_of("a long first line\nshort", 720);
  ASSERT_TRUE(one && two);
  EXPECT_NEAR(two->max.x - two->min.x, one->max.x - one->min.x, 0.01f);
  EXPECT_GT(two->max.y - two->min.y, 1.5f * (one->max.y - one->min.y));
}

TEST_F(TextInkBoxTest, TheBoxBarelyChangesWithTheViewSize) {
  const auto small = ink_of("Leave the pool?", 360);
  const auto large = ink_of("Leave the pool?", 1440);
  ASSERT_TRUE(small && large);
  EXPECT_NEAR(small->max.x, large->max.x, 0.1f);
  EXPECT_NEAR(small->min.y, large->min.y, 0.05f);
}

TEST_F(TextInkBoxTest, NothingToDrawGivesNoBox) {
  EXPECT_FALSE(ink_of("", 720));
  EXPECT_FALSE(ink_of("text", 0));
}

}  // namespace
}  // namespace platform
