#pragma once

#include <optional>

#include "platform/ui/tap_target.hpp"

namespace platform {

/// Where the keyboard focus ring goes this frame, as the draw list reads it:
/// the focused object's hit area, or none. The keyboard focus (input/)
/// answers; drawing needs nothing else of it.
class FocusRing {
 public:
  [[nodiscard]] virtual std::optional<HitArea> ring() const = 0;

 protected:
  FocusRing() = default;
  FocusRing(const FocusRing&) = default;
  FocusRing& operator=(const FocusRing&) = default;
  ~FocusRing() = default;
};

}  // namespace platform
