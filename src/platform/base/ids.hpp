#pragma once

#include <cstdint>

namespace platform {

/// Identifies an object or a component for as long as the run lasts; ids are
/// never reused, so a stale id simply resolves to nothing. Timers, tweens and
/// routines hold ids, never raw pointers, to what they may outlive; fields of
/// behaviours hold them through Ref (ref.hpp).
using ObjectId = std::uint64_t;
using ComponentId = std::uint64_t;
inline constexpr ObjectId kNoObject = 0;

}  // namespace platform
