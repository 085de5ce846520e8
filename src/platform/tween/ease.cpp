/*
 * Maps a tween's linear progress to an eased fraction, and curve names to curves. Progress at or
 * outside the ends is answered directly; in between, a switch picks a tweeny curve or one of the
 * two formulas written here. The functions keep no state, so the same input gives the same
 * fraction.
 */
#include "platform/tween/ease.hpp"

#include <tweeny/easing.h>

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Runs a tweeny curve from 0 to 1, so that its result is the fraction itself and the caller can
// scale it to any range.
template <class Curve>
float run(const Curve& curve, float t) {
  return curve.run(t, 0.0f, 1.0f);
}

// Overshoots, swings back and settles on the end value.
float spring(float t) {
  // The sine term fades out as t nears 1, and the last factor shrinks to 1, so the curve lands on
  // 1. At t = 0.5 it is already past the end, at about 1.05. The power needs 1 - t not to be
  // negative, which the range check in ease_fraction ensures.
  return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
         (1.0f + 1.2f * (1.0f - t));
}

// A decaying shake: leaves the start, swings about it and comes back to it.
float punch(float t) {
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  constexpr float kPeriod = 0.3f;
  // The sine changes sign every 0.15 of progress while the power of two shrinks it: about 0.59 at
  // t = 0.075, then about -0.21 at t = 0.225. At t = 1 the formula would leave a small remainder,
  // hence the exact 0 above.
  return std::pow(2.0f, -10.0f * t) * std::sin(t * 2.0f * kPi / kPeriod);
}

// Searched from front to back, so the order does not affect which curve a name gives. The size is
// written out and has to grow with the list: an entry too many does not compile.
constexpr std::array<std::pair<std::string_view, Ease>, 33> kNames{{
    {"linear", Ease::Linear},
    {"easeInQuad", Ease::InQuad},
    {"easeOutQuad", Ease::OutQuad},
    {"easeInOutQuad", Ease::InOutQuad},
    {"easeInCubic", Ease::InCubic},
    {"easeOutCubic", Ease::OutCubic},
    {"easeInOutCubic", Ease::InOutCubic},
    {"easeInQuart", Ease::InQuart},
    {"easeOutQuart", Ease::OutQuart},
    {"easeInOutQuart", Ease::InOutQuart},
    {"easeInQuint", Ease::InQuint},
    {"easeOutQuint", Ease::OutQuint},
    {"easeInOutQuint", Ease::InOutQuint},
    {"easeInSine", Ease::InSine},
    {"easeOutSine", Ease::OutSine},
    {"easeInOutSine", Ease::InOutSine},
    {"easeInExpo", Ease::InExpo},
    {"easeOutExpo", Ease::OutExpo},
    {"easeInOutExpo", Ease::InOutExpo},
    {"easeInCirc", Ease::InCirc},
    {"easeOutCirc", Ease::OutCirc},
    {"easeInOutCirc", Ease::InOutCirc},
    {"easeInBounce", Ease::InBounce},
    {"easeOutBounce", Ease::OutBounce},
    {"easeInOutBounce", Ease::InOutBounce},
    {"easeInBack", Ease::InBack},
    {"easeOutBack", Ease::OutBack},
    {"easeInOutBack", Ease::InOutBack},
    {"easeInElastic", Ease::InElastic},
    {"easeOutElastic", Ease::OutElastic},
    {"easeInOutElastic", Ease::InOutElastic},
    {"spring", Ease::Spring},
    {"punch", Ease::Punch},
}};

}  // namespace

float ease_fraction(Ease ease, float t) {
  // Every curve starts at the start and ends at the end (punch back at the
  // start). The exponential formulas only come within 2^-10 of their ends,
  // which would leave a finished tween short of its target.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return ease == Ease::Punch ? 0.0f : 1.0f;
  using E = tweeny::easing;
  switch (ease) {
    case Ease::Linear:
      return run(E::linear, t);
    // In curves start slowly, Out curves end slowly and InOut curves do both: at t = 0.5 the
    // quadratic ones give 0.25, 0.75 and 0.5.
    case Ease::InQuad:
      return run(E::quadraticIn, t);
    case Ease::OutQuad:
      return run(E::quadraticOut, t);
    case Ease::InOutQuad:
      return run(E::quadraticInOut, t);
    case Ease::InCubic:
      return run(E::cubicIn, t);
    case Ease::OutCubic:
      return run(E::cubicOut, t);
    case Ease::InOutCubic:
      return run(E::cubicInOut, t);
    case Ease::InQuart:
      return run(E::quarticIn, t);
    case Ease::OutQuart:
      return run(E::quarticOut, t);
    case Ease::InOutQuart:
      return run(E::quarticInOut, t);
    case Ease::InQuint:
      return run(E::quinticIn, t);
    case Ease::OutQuint:
      return run(E::quinticOut, t);
    case Ease::InOutQuint:
      return run(E::quinticInOut, t);
    case Ease::InSine:
      return run(E::sinusoidalIn, t);
    case Ease::OutSine:
      return run(E::sinusoidalOut, t);
    case Ease::InOutSine:
      return run(E::sinusoidalInOut, t);
    case Ease::InExpo:
      return run(E::exponentialIn, t);
    case Ease::OutExpo:
      return run(E::exponentialOut, t);
    case Ease::InOutExpo:
      return run(E::exponentialInOut, t);
    case Ease::InCirc:
      return run(E::circularIn, t);
    case Ease::OutCirc:
      return run(E::circularOut, t);
    case Ease::InOutCirc:
      return run(E::circularInOut, t);
    case Ease::InBounce:
      return run(E::bounceIn, t);
    case Ease::OutBounce:
      return run(E::bounceOut, t);
    case Ease::InOutBounce:
      return run(E::bounceInOut, t);
    // Back and elastic curves leave the range from 0 to 1 on the way: InBack is about -0.09 at t =
    // 0.5 and OutBack about 1.09. Callers must not take the fraction as bounded.
    case Ease::InBack:
      return run(E::backIn, t);
    case Ease::OutBack:
      return run(E::backOut, t);
    case Ease::InOutBack:
      return run(E::backInOut, t);
    case Ease::InElastic:
      return run(E::elasticIn, t);
    case Ease::OutElastic:
      return run(E::elasticOut, t);
    case Ease::InOutElastic:
      return run(E::elasticInOut, t);
    case Ease::Spring:
      return spring(t);
    case Ease::Punch:
      return punch(t);
  }
  // Reached only by a value that is none of the enumerators; it then moves linearly.
  return t;
}

// The match is exact, including case; an unknown name gives nullopt, and the choice of a fallback
// is left to the caller.
std::optional<Ease> ease_from_name(std::string_view name) {
  for (const auto& [n, e] : kNames) {
    if (n == name) return e;
  }
  return std::nullopt;
}

}  // namespace platform
