/*
 * Checks the easing curves against a table of known values, looking each curve up by name and then
 * sampling it at the start, the end and three points between. One parameterised test runs once per
 * table row, so a wrong curve is reported under its own name. Separate tests cover names that must
 * not resolve and the early part of the punch curve, which the table's sample points miss.
 */
#include "platform/tween/ease.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace {

using platform::Ease;

/// Where a curve stands a quarter, half and three quarters of the way, and
/// at the end: from the standard formulas (Penner's in/out families, spring's
/// overshoot and settle, punch's decaying shake), to four decimals.
struct EaseShape {
  // Doubles as the lookup key and the test name suffix, so it must be unique and made of
  // characters GoogleTest accepts there.
  const char* name;
  std::array<float, 3> inside;
  // Is 1 for the curves that arrive at their target and 0 for punch, which returns to where it
  // began.
  float at_end;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const EaseShape& ease, std::ostream* out) {
  *out << ease.name;
}

// Matched by index with the inside values of a row. For easeOutQuad at 0.25, 1 - 0.75 * 0.75 gives
// 0.4375, the row's first value.
constexpr std::array<float, 3> kInsidePoints = {0.25f, 0.5f, 0.75f};
/// The table's values are rounded to four decimals.
constexpr float kTableRounding = 1e-4f;

// Every name a scene or a behaviour may use.
constexpr EaseShape kEases[] = {
    {"linear", {0.25f, 0.5f, 0.75f}, 1},
    {"easeInQuad", {0.0625f, 0.25f, 0.5625f}, 1},
    {"easeOutQuad", {0.4375f, 0.75f, 0.9375f}, 1},
    {"easeInOutQuad", {0.125f, 0.5f, 0.875f}, 1},
    {"easeInCubic", {0.0156f, 0.125f, 0.4219f}, 1},
    {"easeOutCubic", {0.5781f, 0.875f, 0.9844f}, 1},
    {"easeInOutCubic", {0.0625f, 0.5f, 0.9375f}, 1},
    {"easeInQuart", {0.0039f, 0.0625f, 0.3164f}, 1},
    {"easeOutQuart", {0.6836f, 0.9375f, 0.9961f}, 1},
    {"easeInOutQuart", {0.0312f, 0.5f, 0.9688f}, 1},
    {"easeInQuint", {0.001f, 0.0312f, 0.2373f}, 1},
    {"easeOutQuint", {0.7627f, 0.9688f, 0.999f}, 1},
    {"easeInOutQuint", {0.0156f, 0.5f, 0.9844f}, 1},
    {"easeInSine", {0.0761f, 0.2929f, 0.6173f}, 1},
    {"easeOutSine", {0.3827f, 0.7071f, 0.9239f}, 1},
    {"easeInOutSine", {0.1464f, 0.5f, 0.8536f}, 1},
    {"easeInExpo", {0.0055f, 0.0312f, 0.1768f}, 1},
    {"easeOutExpo", {0.8232f, 0.9688f, 0.9945f}, 1},
    {"easeInOutExpo", {0.0156f, 0.5f, 0.9844f}, 1},
    {"easeInCirc", {0.0318f, 0.134f, 0.3386f}, 1},
    {"easeOutCirc", {0.6614f, 0.866f, 0.9682f}, 1},
    {"easeInOutCirc", {0.067f, 0.5f, 0.933f}, 1},
    {"easeInBounce", {0.0273f, 0.2344f, 0.5273f}, 1},
    {"easeOutBounce", {0.4727f, 0.7656f, 0.9727f}, 1},
    {"easeInOutBounce", {0.1172f, 0.5f, 0.8828f}, 1},
    {"easeInBack", {-0.0641f, -0.0877f, 0.1826f}, 1},
    {"easeOutBack", {0.8174f, 1.0877f, 1.0641f}, 1},
    {"easeInOutBack", {-0.0997f, 0.5f, 1.0997f}, 1},
    {"easeInElastic", {-0.0055f, -0.0156f, 0.0884f}, 1},
    {"easeOutElastic", {0.9116f, 1.0156f, 1.0055f}, 1},
    {"easeInOutElastic", {0.012f, 0.5f, 0.988f}, 1},
    {"spring", {0.6633f, 1.051f, 0.9863f}, 1},
    {"punch", {-0.1531f, -0.0271f, 0}, 0},
};

class EaseShapeTest : public testing::TestWithParam<EaseShape> {};

TEST_P(EaseShapeTest, StartsAtZeroEndsWhereItShouldAndKeepsItsShapeOnTheWay) {
  const auto ease = platform::ease_from_name(GetParam().name);
  // Must be an assertion that ends the test, since the lines below dereference the optional.
  ASSERT_TRUE(ease.has_value()) << GetParam().name;
  // The tolerance is tight enough to catch an exponential curve without exact ends: 2^(10(t - 1))
  // gives about 0.00098 at zero, nearly ten times too much.
  EXPECT_NEAR(platform::ease_fraction(*ease, 0.0f), 0.0f, 1e-4f);
  EXPECT_NEAR(platform::ease_fraction(*ease, 1.0f), GetParam().at_end, 1e-4f);
  for (std::size_t i = 0; i < kInsidePoints.size(); ++i) {
    EXPECT_NEAR(platform::ease_fraction(*ease, kInsidePoints.at(i)), GetParam().inside.at(i),
                kTableRounding)
        << "at t = " << kInsidePoints.at(i);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryNamedEase, EaseShapeTest, testing::ValuesIn(kEases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(EaseNames, UnknownNameIsNoEase) {
  EXPECT_FALSE(platform::ease_from_name("easeOutWobble").has_value());
  EXPECT_FALSE(platform::ease_from_name("EaseOutSine").has_value());  // names are exact
}

TEST(EaseCurves, PunchLeavesTheStartOnTheWay) {
  // The absolute value accepts a swing in either direction. A curve that stayed near zero until
  // the first table point at 0.25 would pass the table but fail here.
  EXPECT_GT(std::abs(platform::ease_fraction(Ease::Punch, 0.05f)), 0.1f);
}

}  // namespace
