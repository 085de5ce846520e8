#include "platform/audio/sound_role.hpp"

#include <array>

namespace platform {
namespace {

struct RoleRow {
  std::string_view name;
  SoundRole role;
  double level;  ///< linear
};

// Measured as the loudest 50 ms of each shipped clip, before the mix's
// headroom: the music near -24 dB, 3 dB under the tools' hum (-20 dB), the
// short effects -18 to -25 dB, the awards -18 to -23 dB. Steady music that
// close under the hum and effects just over it keep the menu and a level
// within 6 dB of each other in loudness, so a volume set on one suits the other.

constexpr std::array<RoleRow, 4> kRoles{{
    {"music", SoundRole::kMusic, 0.26},
    {"loop", SoundRole::kLoop, 0.45},
    {"effect", SoundRole::kEffect, 0.5},
    {"award", SoundRole::kAward, 0.6},
}};

}  // namespace

std::optional<SoundRole> sound_role_named(std::string_view name) {
  for (const RoleRow& row : kRoles) {
    if (row.name == name) return row.role;
  }
  return std::nullopt;
}

std::string_view sound_role_names() {
  return "music, loop, effect or award";
}

double sound_role_level(SoundRole role) {
  for (const RoleRow& row : kRoles) {
    if (row.role == role) return row.level;
  }
  return 1.0;
}

}  // namespace platform
