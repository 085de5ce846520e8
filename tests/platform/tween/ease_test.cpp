#include "platform/tween/ease.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using platform::Ease;

struct EaseEnds {
  const char* name;
  float at_end;
};

void PrintTo(const EaseEnds& ease, std::ostream* out) {
  *out << ease.name;
}

// Every name a scene or a behaviour may use, with where the curve ends.
constexpr EaseEnds kEases[] = {
    {"linear", 1},          {"easeInQuad", 1},     {"easeOutQuad", 1},      {"easeInOutQuad", 1},
    {"easeInCubic", 1},     {"easeOutCubic", 1},   {"easeInOutCubic", 1},   {"easeInQuart", 1},
    {"easeOutQuart", 1},    {"easeInOutQuart", 1}, {"easeInQuint", 1},      {"easeOutQuint", 1},
    {"easeInOutQuint", 1},  {"easeInSine", 1},     {"easeOutSine", 1},      {"easeInOutSine", 1},
    {"easeInExpo", 1},      {"easeOutExpo", 1},    {"easeInOutExpo", 1},    {"easeInCirc", 1},
    {"easeOutCirc", 1},     {"easeInOutCirc", 1},  {"easeInBounce", 1},     {"easeOutBounce", 1},
    {"easeInOutBounce", 1}, {"easeInBack", 1},     {"easeOutBack", 1},      {"easeInOutBack", 1},
    {"easeInElastic", 1},   {"easeOutElastic", 1}, {"easeInOutElastic", 1}, {"spring", 1},
    {"punch", 0},
};

class EaseEndsTest : public testing::TestWithParam<EaseEnds> {};

TEST_P(EaseEndsTest, StartsAtZeroAndEndsWhereItShould) {
  const auto ease = platform::ease_from_name(GetParam().name);
  ASSERT_TRUE(ease.has_value()) << GetParam().name;
  EXPECT_NEAR(platform::ease_fraction(*ease, 0.0f), 0.0f, 1e-4f);
  EXPECT_NEAR(platform::ease_fraction(*ease, 1.0f), GetParam().at_end, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(EveryNamedEase, EaseEndsTest, testing::ValuesIn(kEases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(EaseNames, UnknownNameIsNoEase) {
  EXPECT_FALSE(platform::ease_from_name("easeOutWobble").has_value());
  EXPECT_FALSE(platform::ease_from_name("EaseOutSine").has_value());  // names are exact
}

TEST(EaseCurves, PunchLeavesTheStartOnTheWay) {
  EXPECT_GT(std::abs(platform::ease_fraction(Ease::Punch, 0.05f)), 0.1f);
}

}  // namespace
