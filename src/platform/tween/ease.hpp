#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// Ease curves of a tween: the standard in/out/in-out families, linear, and
/// spring (overshoots and settles) and punch (shakes and returns to the start).
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBounce,
  OutBounce,
  InOutBounce,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  Spring,
  Punch,
};

/// The eased fraction of the way from start to end at progress t in [0, 1].
/// 0 at t = 0; 1 at t = 1, except punch, which ends where it started (0).
[[nodiscard]] float ease_fraction(Ease ease, float t);

/// The ease named like "easeOutElastic", "linear", "spring" or "punch".
[[nodiscard]] std::optional<Ease> ease_from_name(std::string_view name);

}  // namespace platform
